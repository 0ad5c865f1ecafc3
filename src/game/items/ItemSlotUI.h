#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "game/shell/HoverCursorTarget.h"

namespace afterhours {

class Button;
class Image;
class ItemBase;
class Label;
class Material;
class Picture;

// Shows one stack in the bag or the hotbar, and is where item drags begin and end. There is one drag at a time; a drop
// handler reads it from the static functions.
class ItemSlotUI final : public Component, public DragHandler, public DropHandler, public HoverCursorTarget {
public:
    enum class SlotContext { Hotbar, Inventory };

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override { CancelOwnDrag(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { CancelOwnDrag(); }
    void OnDrop(const PointerEvent& event) override;

    static ItemBase* CurrentDragItem();
    static ItemSlotUI* CurrentDragSource();
    static SceneObject* CurrentDragProxy();
    static bool IsDragging() { return CurrentDragItem() != nullptr; }
    static void CancelCurrentDrag();
    static void CancelCurrentDragIfItem(const ItemBase* item);

    ItemBase* BoundItem() const { return item; }
    void Bind(ItemBase* stack);
    void Refresh();
    void Clear();
    // Clears it and leaves a faint mark where the icon would be.
    void ShowVacant();
    void SetSelected(bool selected);
    void HandleClick() { OnSlotClicked.Raise(item); }

    SlotContext context = SlotContext::Inventory;
    int hotbarSlotIndex = -1;
    Event<ItemBase*> OnSlotClicked;  // With none for an empty slot.

private:
    void FindMissingParts();
    void ShowIcon(Picture* picture, Material* material, Color color, bool shown);
    void CancelOwnDrag() const;
    bool IsValidDropTarget(const SceneObject* hit) const;
    void DropOnGrid(const ItemSlotUI& source) const;
    void DropOnHotbar(const ItemSlotUI& source, const ItemBase& dragged) const;

    Ref<Image> iconImage;
    Ref<Label> quantityText;
    Ref<Button> slotButton;
    Ref<Image> highlightBorder;

    Ref<ItemBase> item;
};

}  // namespace afterhours
