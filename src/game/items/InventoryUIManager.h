/*
 * Declares the bag's UI manager and the state that its methods share. Keys, buttons and inventory
 * events lead to a few private steps that show the panel, refresh the hotbar or rebuild the
 * current page. The open flag decides whether an inventory change also reaches the grid. The page
 * index and the selection are reset each time the panel opens.
 */
#pragma once

#include <string>
#include <vector>

#include "game/shell/UIManagerBase.h"

namespace afterhours {

class AudioClip;
class HotbarController;
class ItemBase;
class ItemDetailPanel;
class ItemSlotUI;
class Label;

// The bag: a paged grid of the player's stacks beside a pane that describes the chosen one. It also decides when the
// hotbar shows.
class InventoryUIManager final : public UIManagerBase, public Singleton<InventoryUIManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { ClaimInstance(); }
    void OnUpdate() override;
    std::string GetSceneName() const override { return "InventoryUI"; }
    void RefreshUI() override;
    // Refreshes the hotbar alone; the grid is left to inventory changes and to opening.
    void OnSceneActivated() override { RefreshHotbar(); }

    HotbarController* Hotbar() const { return hotbarController; }
    bool IsInventoryPanelOpen() const { return isInventoryOpen; }
    void ToggleInventoryPanel();
    void OpenInventoryPanel();
    void CloseInventoryPanel();
    void SetDialogueOverlayActive(bool active);
    void ChangePage(int direction);
    // The number of pages, at least 1.
    int GetMaxPage() const;

private:
    void Initialize() override;
    // Sets isInventoryOpen and the panel's visibility together; changing one without the other
    // would stop the grid from refreshing, or refresh it unseen.
    void SetPanelShown(bool shown);
    void HandleInventoryChanged();
    void ShowMoney(float yuan);
    void RefreshHotbar();
    void UpdateHotbarVisibility();
    void PrepareDetailHint();

    void RebuildGrid();
    void CreateMissingSlots();
    ItemBase* StackAt(int slotIndex) const;
    void HandleSlotClicked(ItemSlotUI& slot);
    // Null clears the selection, as opening and closing do.
    void Select(ItemSlotUI* slot);
    void PutOnHotbar(const ItemBase& item);

    // The fields from here to doubleClickInterval are the ones that Describe lists; a new one must
    // be added there too.
    Ref<HotbarController> hotbarController;
    Ref<SceneObject> inventoryPanelRoot;
    Ref<SceneObject> gridContainer;
    TemplateOf<ItemSlotUI> slotPrefab;
    Ref<Button> closeButton;
    int itemsPerPage = 24;
    Ref<Button> prevPageButton;
    Ref<Button> nextPageButton;
    Ref<Label> pageText;
    Ref<AudioClip> openSound;
    Ref<AudioClip> closeSound;
    Ref<ItemDetailPanel> detailPanel;
    Ref<Label> moneyText;
    float doubleClickInterval = 0.3f;

    // From here on the fields are run-time state, which Describe leaves out.
    std::vector<Ref<ItemSlotUI>> slots;
    Ref<ItemSlotUI> selectedSlot;
    bool isInventoryOpen = false;
    // Counts from 0, so the last page is GetMaxPage() - 1.
    int currentPage = 0;
    bool dialogueOverlayActive = false;
    Ref<ItemSlotUI> lastClickedSlot;
    double lastClickTime = 0;
};

}  // namespace afterhours
