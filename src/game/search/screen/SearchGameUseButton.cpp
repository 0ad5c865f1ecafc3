
/*
 * Shows, labels and enables the button that uses the item selected in the hotbar, and carries out
 * its click. Binding leaves the button hidden; each refresh then works out its state from the game
 * state, the selected item and the player's verdict on that item. A click trusts none of this and
 * repeats the checks itself. After an attempt to use the item it refreshes the button, because the
 * attempt may have changed the selection.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/items/HotbarController.h"
#include "game/items/InventoryUIManager.h"
#include "game/items/ItemBase.h"
#include "game/run/MainUIManager.h"
#include "game/search/SearchGameManager.h"
#include "game/search/player/PlayerController2D.h"
#include "game/search/screen/SearchGameUIManager.h"

namespace afterhours {

namespace {

// Looked up anew on each call, so that no item pointer is kept between a refresh and a click. Also
// null when there is no inventory UI or no hotbar.
ItemBase* SelectedItem() {
    const InventoryUIManager* bag = InventoryUIManager::Instance;
    return bag && bag->Hotbar() ? bag->Hotbar()->GetSelectedItem() : nullptr;
}

std::string ItemText(const ItemBase* item) {
    return item ? Format("{0}(id={1}, qty={2})", item->itemName, item->assetId, item->quantity) : "<null>";
}

}  // namespace

void SearchGameUIManager::UseButtonDebugRelay::Report(std::string_view what, std::string_view button) const {
    Log::Info("[SearchGameUI] {0} 使用按钮，target={1}{2}", what, ObjectName(), button);
}

void SearchGameUIManager::BindUseButton() {
    if (!useSelectedItemButton)
        return Log::Warning("[SearchGameUI] useSelectedItemButton 未绑定，使用按钮功能不会生效");
    useSelectedItemButton->Owner().Add<UseButtonDebugRelay>();
    Log::Info("[SearchGameUI] 已给使用按钮挂载 UseButtonDebugRelay");
    BindButton(useSelectedItemButton, [this] { OnClickUseSelectedItem(); });
    SetActive(useSelectedItemButton, false);
}

void SearchGameUIManager::RefreshUseButton() {
    const SearchGameManager* game = SearchGameManager::Instance;
    if (!useSelectedItemButton || !game) return;
    const bool isPlaying = game->State() == SearchGameManager::GameState::Playing;
    const ItemBase* item = SelectedItem();
    const bool isConsumable = PlayerController2D::IsConsumableItem(item);
    const bool visible = isPlaying && isConsumable;
    // The player is asked only about an item that can be shown. A consumable that the player
    // refuses keeps the button visible, but greyed and not interactable; a hidden button gets an
    // empty reason.
    const UseVerdict usable = visible ? game->Player().CanUseItem(item) : UseVerdict::Refuse("");

    // Must come before SetActive, which would make the two values equal and hide the change from
    // the log.
    if (visible != useSelectedItemButton->Owner().IsActiveSelf()) {
        Log::Info("[SearchGameUI] 使用按钮显隐切换 -> {0}", visible ? "显示" : "隐藏");
    }
    SetActive(useSelectedItemButton, visible);
    useSelectedItemButton->interactable = usable.ok;
    if (useSelectedItemButtonText) {
        useSelectedItemButtonText->text = item ? "使用 " + item->itemName : "使用";
        useSelectedItemButtonText->color = usable ? Color::White : Color{0.7f, 0.7f, 0.7f};
    }
    const std::string state = Format(
        "item={0} | isPlaying={1} | hasPlayer=True | isConsumable={2} | visible={3} | interactable={4} | reason={5}",
        ItemText(item), isPlaying, isConsumable, visible, usable.ok, usable.reason);
    // The exchange stores the new text and returns the old one, so repeated refreshes with the
    // same outcome log once.
    if (std::exchange(lastUseButtonStateLog, state) != state) Log::Info("[SearchGameUI] 使用按钮状态 -> {0}", state);
}

void SearchGameUIManager::OnClickUseSelectedItem() {
    Log::Info("[SearchGameUI] 点击了 使用按钮");
    const SearchGameManager* game = SearchGameManager::Instance;
    if (!game) return Log::Warning("[SearchGameUI] 点击失败：SearchGameManager.Instance 为空");
    Log::Info("[SearchGameUI] 当前 SearchGameState={0}", game->State());
    if (game->State() != SearchGameManager::GameState::Playing) {
        return Log::Warning("[SearchGameUI] 点击失败：当前不是 Playing 状态");
    }
    ItemBase* item = SelectedItem();
    Log::Info("[SearchGameUI] 点击时当前选中 item={0}", ItemText(item));
    if (!item) return Log::Warning("[SearchGameUI] 点击失败：当前没有选中物品");

    const UseVerdict verdict = game->Player().CanUseItem(item);
    Log::Info("[SearchGameUI] 点击前 CanUseItem={0}，reason={1}", verdict.ok, verdict.reason);
    if (verdict) {
        // The use itself happens in this argument, so the line is more than logging. The refresh
        // follows whether or not the use succeeded.
        Log::Info("[SearchGameUI] player.TryUseItem result={0}", game->Player().TryUseItem(item));
        RefreshUseButton();
    } else if (MainUIManager::Instance) {
        MainUIManager::Instance->ShowNotification(verdict.reason);
    }
}

}  // namespace afterhours
