/*
 * Runs the bag panel and the hotbar's visibility in answer to keys, buttons and events. Initialize
 * binds the buttons, subscribes to the inventory and to scene loading, and brings the display to a
 * known state. After that, inventory changes refresh the hotbar at once, while the grid is rebuilt
 * only when the panel is open or being opened. Opening and closing both go through SetPanelShown,
 * which keeps the flag and the panel in step.
 */
#include "game/items/InventoryUIManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Label.h"
#include "game/items/HotbarController.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemDetailPanel.h"
#include "game/items/ItemSlotUI.h"
#include "game/missions/FieldMissionManager.h"
#include "game/settings/AudioManager.h"
#include "game/shell/GlobalSceneManager.h"

namespace afterhours {

void InventoryUIManager::Describe(Fields& fields) {
    UIManagerBase::Describe(fields);
    fields("hotbarController", hotbarController)("inventoryPanelRoot", inventoryPanelRoot);
    fields("gridContainer", gridContainer)("slotPrefab", slotPrefab)("closeButton", closeButton);
    fields("itemsPerPage", itemsPerPage)("prevPageButton", prevPageButton)("nextPageButton", nextPageButton);
    fields("pageText", pageText)("openSound", openSound)("closeSound", closeSound);
    fields("detailPanel", detailPanel)("moneyText", moneyText)("doubleClickInterval", doubleClickInterval);
}

void InventoryUIManager::Initialize() {
    BindButton(closeButton, [this] { CloseInventoryPanel(); });
    BindButton(prevPageButton, [this] { ChangePage(-1); });
    BindButton(nextPageButton, [this] { ChangePage(+1); });
    InventoryManager* inventory = InventoryManager::Instance;
    if (inventory) {
        inventory->OnInventoryChanged.Subscribe(this, &InventoryUIManager::HandleInventoryChanged);
        inventory->OnMoneyChanged.Subscribe(this, &InventoryUIManager::ShowMoney);
    }
    if (GlobalSceneManager* scenes = GlobalSceneManager::Instance) {
        scenes->OnBaseSceneLoaded.Subscribe(this, [this](const std::string&) { UpdateHotbarVisibility(); });
    }
    // Hides the panel directly rather than through CloseInventoryPanel, which would return early
    // while the flag is false.
    SetPanelShown(false);
    // The event reports changes only, so the starting balance is shown by hand; without an
    // inventory it is 0.
    ShowMoney(inventory ? inventory->Money() : 0);
    UpdateHotbarVisibility();
}

void InventoryUIManager::OnUpdate() {
    if (isInventoryOpen && Input::WasPressed(Key::Escape)) CloseInventoryPanel();
    if (Input::WasPressed(Key::Tab) || Input::WasPressed(Key::I)) ToggleInventoryPanel();
}

void InventoryUIManager::RefreshUI() {
    UIManagerBase::RefreshUI();
    HandleInventoryChanged();
}

void InventoryUIManager::ToggleInventoryPanel() {
    if (isInventoryOpen) return CloseInventoryPanel();
    OpenInventoryPanel();
}

void InventoryUIManager::OpenInventoryPanel() {
    // Without a panel the bag never counts as open, and no sound is played.
    if (!inventoryPanelRoot) return;
    SetPanelShown(true);
    // Reset before RebuildGrid, so that the bag opens on its first page.
    currentPage = 0;
    // Chosen anew at each opening, so the hint matches the current turn's missions.
    PrepareDetailHint();
    Select(nullptr);
    RebuildGrid();
    AudioManager::PlaySFX(openSound);
}

void InventoryUIManager::CloseInventoryPanel() {
    // Comes before the check below, so a drag is cancelled even when the panel is already closed.
    ItemSlotUI::CancelCurrentDrag();
    // Cut-scenes close the bag just in case, which must not be heard.
    if (!isInventoryOpen) return;
    Select(nullptr);
    SetPanelShown(false);
    AudioManager::PlaySFX(closeSound);
}

void InventoryUIManager::SetPanelShown(bool shown) {
    isInventoryOpen = shown;
    SetActive(inventoryPanelRoot, shown);
}

void InventoryUIManager::PrepareDetailHint() {
    if (!detailPanel) return;
    const FieldMissionManager* missions = FieldMissionManager::Instance;
    const std::string harvest = missions ? missions->GetCurrentTurnHarvestHint() : "";
    const auto lost = missions ? missions->GetCurrentTurnLostItemNames() : std::vector<std::string>();
    // With no mission manager both parts are empty, so this case falls back to a random tip.
    if (IsBlank(harvest) && lost.empty()) return detailPanel->UseRandomEmptyHint();
    detailPanel->UseFieldMissionResultHint(harvest, lost);
}

// A closed panel needs no rebuild, since opening it does one.
void InventoryUIManager::HandleInventoryChanged() {
    RefreshHotbar();
    if (!isInventoryOpen) return;
    // Removing stacks can leave the current page past the end. On page index 2, with the pages
    // down to 2, this gives min(2, 1) = 1. GetMaxPage is at least 1, so the index does not fall
    // below 0.
    currentPage = std::min(currentPage, GetMaxPage() - 1);
    RebuildGrid();
}

void InventoryUIManager::ShowMoney(float yuan) {
    SetText(moneyText, Format("{0:F1}", yuan));
}

void InventoryUIManager::RefreshHotbar() {
    if (hotbarController) hotbarController->RefreshAll();
}

void InventoryUIManager::SetDialogueOverlayActive(bool active) {
    // Kept as a flag of its own, so that a scene loaded during the overlay does not bring the
    // hotbar back.
    dialogueOverlayActive = active;
    UpdateHotbarVisibility();
}

// Either reason is enough to hide the hotbar. Without a scene manager the overlay flag alone
// decides.
void InventoryUIManager::UpdateHotbarVisibility() {
    const GlobalSceneManager* scenes = GlobalSceneManager::Instance;
    const bool inStory = scenes && scenes->CurrentBaseScene() == scenes->DialogueSceneName();
    SetActive(hotbarController, !inStory && !dialogueOverlayActive);
}

}  // namespace afterhours
