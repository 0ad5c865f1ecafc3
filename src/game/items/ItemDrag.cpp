#include "game/items/ItemDrag.h"

#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/scene/Asset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemSlotUI.h"
#include "game/items/RarityConfig.h"
#include "game/shell/GlobalUIManager.h"

namespace afterhours {
namespace {

SceneObject* CreateProxy(const ItemBase& item, SceneObject& parent) {
    SceneObject* proxy = Instantiate(Assets::FindTemplate("inventory/drag-proxy"), parent);
    const Color rarityColor = RarityConfig::GetColor(item.rarity);
    proxy->FindChild("RarityBorder")->Get<Image>()->color = rarityColor;
    Image& icon = *proxy->FindChild("Icon")->Get<Image>();
    icon.picture = item.icon;
    icon.material = item.customMaterial;
    // Without an icon the image becomes a plain patch in the rarity's colour; white leaves a real
    // icon untinted.
    icon.color = item.icon ? Color::White : rarityColor;
    return proxy;
}

}  // namespace

void ItemDrag::Begin(ItemSlotUI& slot, ItemBase& stack) {
    // Ends an earlier drag first, or its proxy would be left on screen with nothing pointing to
    // it.
    Cancel();
    item = &stack;
    source = &slot;
    const Canvas* canvas = RootCanvasOf(slot);
    // Placed under the root canvas rather than in the slot; without a canvas, the slot's topmost
    // object serves.
    proxy = CreateProxy(stack, canvas ? canvas->Owner() : slot.Owner().Root());
}

void ItemDrag::MoveTo(Vec2 screenPosition, bool overValidTarget) const {
    if (!proxy) return;
    Transform& transform = proxy->GetTransform();
    transform.SetLocalPosition(ScreenToLocal(*transform.Parent(), screenPosition));
    if (GlobalUIManager* ui = GlobalUIManager::Instance) {
        ui->SetCursor(overValidTarget ? CursorType::DragItemHover : CursorType::Drag);
    }
}

void ItemDrag::Cancel() {
    // Hidden first, so it is gone from view whenever the destruction takes effect.
    SetActive(proxy, false);
    Destroy(proxy);
    *this = {};
    if (GlobalUIManager* ui = GlobalUIManager::Instance) ui->ResetCursor();
}

}  // namespace afterhours
