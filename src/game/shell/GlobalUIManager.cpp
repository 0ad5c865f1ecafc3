/*
 * Keeps the pointer's picture in step with what lies under it, tells registered screens when input
 * is blocked, and passes refreshes on to them. Each update runs a hit test and applies a cursor
 * only when the kind changes; a locked cursor suspends that. Blocking input shows an invisible
 * canvas over everything of lower order and informs the screens, and a screen that registers later
 * is told the current state at once.
 */
#include "game/shell/GlobalUIManager.h"

#include <algorithm>

#include "engine/platform/Cursor.h"
#include "engine/platform/Input.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "game/shell/Covers.h"
#include "game/shell/HoverCursorTarget.h"

namespace afterhours {

void GlobalUIManager::Describe(Fields& fields) {
    fields("defaultCursorTexture", defaultCursor.texture)("defaultCursorHotspot", defaultCursor.hotspot);
    fields("hoverCursorTexture", hoverCursor.texture)("hoverCursorHotspot", hoverCursor.hotspot);
    fields("interactCursorTexture", interactCursor.texture)("interactCursorHotspot", interactCursor.hotspot);
    fields("dragCursorTexture", dragCursor.texture)("dragCursorHotspot", dragCursor.hotspot);
    fields("dragItemHoverCursorTexture", dragItemHoverCursor.texture);
    fields("dragItemHoverCursorHotspot", dragItemHoverCursor.hotspot);
    fields("inputBlockerSortingOrder", inputBlockerSortingOrder);
}

void GlobalUIManager::OnCreated() {
    // An instance that fails to claim the singleton stops here, before it can outlive scene loads
    // or touch the cursor.
    if (!ClaimInstance()) return;
    Owner().SurviveSceneLoads();
    ResetCursor();
}

void GlobalUIManager::OnUpdate() {
    // While a cursor is locked the hit test is skipped altogether.
    if (lockedCursorType) return;
    if (const CursorType detected = DetectCursorType(); detected != lastDetectedCursorType) ApplyCursor(detected);
}

void GlobalUIManager::RegisterSceneUIManager(UIManagerBase* manager) {
    if (!manager) return;
    registeredManagers[manager->GetSceneName()] = manager;
    Log::Info("[GlobalUIManager] 注册: {0} ({1})", manager->ClassName(), manager->GetSceneName());
    // A screen that arrives during a block missed the broadcast, so it gets the state now.
    manager->OnGlobalInputBlockingChanged(isGlobalInputBlocked);
}

void GlobalUIManager::UnregisterSceneUIManager(UIManagerBase* manager) {
    if (!manager || registeredManagers.erase(manager->GetSceneName()) == 0) return;
    Log::Info("[GlobalUIManager] 注销: {0} ({1})", manager->ClassName(), manager->GetSceneName());
}

void GlobalUIManager::RefreshAllUI() {
    // Iterates over a copy, because a screen may register or unregister during its refresh, and
    // that would invalidate the loop's iterator.
    for (const auto& [sceneName, manager] : std::map(registeredManagers)) {
        if (manager) manager->RefreshUI();
    }
}

void GlobalUIManager::RegisterHoverCursorButton(Button* button) {
    // Removing first keeps each button in the list once, however often it registers. A null button
    // adds nothing but still clears out dead entries.
    UnregisterHoverCursorButton(button);
    if (button) hoverButtons.emplace_back(button);
}

void GlobalUIManager::UnregisterHoverCursorButton(Button* button) {
    // Also drops references that have become null, so the list is tidied whenever a button comes
    // or goes.
    std::erase_if(hoverButtons, [button](const Button* each) { return !each || each == button; });
}

void GlobalUIManager::RegisterHoverCursorButtons(std::span<const Ref<Button>> buttons) {
    for (Button* button : buttons) RegisterHoverCursorButton(button);
}

void GlobalUIManager::UnregisterHoverCursorButtons(std::span<const Ref<Button>> buttons) {
    for (Button* button : buttons) UnregisterHoverCursorButton(button);
}

void GlobalUIManager::SetCursor(CursorType type) {
    lockedCursorType = type;
    ApplyCursor(type);
}

void GlobalUIManager::UnlockCursor() {
    lockedCursorType.reset();
    // Shows what is under the pointer straight away instead of waiting for the next update.
    ApplyCursor(DetectCursorType());
}

void GlobalUIManager::ResetCursor() {
    lockedCursorType.reset();
    // Unlike UnlockCursor this does not look under the pointer. If a hover target is there, the
    // next update finds Hover, which differs from Default, and switches.
    ApplyCursor(CursorType::Default);
}

CursorType GlobalUIManager::DetectCursorType() const {
    const auto qualifies = [this](const SceneObject* hit) { return ShowsHoverCursor(*hit); };
    // One qualifying object anywhere in the hits is enough; it need not be the topmost.
    return std::ranges::any_of(HitTest(Input::PointerPosition()), qualifies) ? CursorType::Hover : CursorType::Default;
}

bool GlobalUIManager::ShowsHoverCursor(const SceneObject& hit) const {
    // HoverCursorTarget is not a Component itself, so the cast crosses over to the component that
    // implements it in order to ask whether it is enabled. With no target found, the cast of null
    // gives null.
    const auto* target = dynamic_cast<const Component*>(hit.GetInParents<HoverCursorTarget>());
    if (target && target->IsActiveAndEnabled()) return true;
    // A disabled target does not settle the matter: a button around the same object may still
    // qualify.
    Button* button = hit.GetInParents<Button>();
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    // A usable button is not enough; it must have been registered for the hover cursor.
    return std::ranges::count(hoverButtons, button, &Ref<Button>::Get) > 0;
}

void GlobalUIManager::ApplyCursor(CursorType type) {
    // Recorded for locked cursors too, so that OnUpdate compares against what is really showing.
    lastDetectedCursorType = type;
    const CursorLook look = LookOf(type);
    Cursor::Set(look.texture, look.hotspot);
}

GlobalUIManager::CursorLook GlobalUIManager::LookOf(CursorType type) const {
    switch (type) {
        case CursorType::Hover: return hoverCursor;
        case CursorType::Interact: return interactCursor;
        case CursorType::Drag: return dragCursor;
        case CursorType::DragItemHover: return dragItemHoverCursor;
        // An empty look has no picture, which leaves the system's own pointer.
        case CursorType::Disabled: return {};
        default: return defaultCursor;
    }
}

void GlobalUIManager::SetGlobalInputBlocking(bool blocked) {
    // Stored before the screens are told, so one that registers in response receives the new
    // state.
    isGlobalInputBlocked = blocked;
    SetInputBlockerVisible(blocked);
    // A copy for the same reason as in RefreshAllUI: a screen may change the registry while it
    // reacts.
    for (const auto& [sceneName, manager] : std::map(registeredManagers)) {
        if (manager) manager->OnGlobalInputBlockingChanged(blocked);
    }
    Log::Info(blocked ? "<color=red>[GlobalUIManager] 全局输入已屏蔽</color>"
                      : "<color=green>[GlobalUIManager] 全局输入已解除</color>");
}

void GlobalUIManager::SetInputBlockerVisible(bool visible) {
    if (visible) EnsureInputBlocker();
    SetActive(inputBlockerRoot, visible);
}

void GlobalUIManager::EnsureInputBlocker() {
    // Built on the first block and kept, so later calls only show or hide it.
    if (inputBlockerRoot) return;
    inputBlockerRoot = &AddCoverCanvas(this, "__GlobalInvisibleInputBlocker", inputBlockerSortingOrder).Owner();
    AddCoverImage(inputBlockerRoot, "InvisibleBlocker", Color::Clear);
}

void GlobalUIManager::Debug_ShowRegistered() const {
    if (registeredManagers.empty()) return Log::Info("[GlobalUIManager] 无已注册的 UI 管理器");
    std::string list = "=== 已注册的 UI 管理器 ===\n";
    for (const auto& [sceneName, manager] : registeredManagers) {
        list += Format("  [{0}] → {1}\n", sceneName, manager ? manager->ClassName() : "null");
    }
    Log::Info(list);
}

void GlobalUIManager::Debug_ShowHoverButtons() const {
    // The number includes destroyed buttons until the next registration or removal clears them
    // out.
    Log::Info("[GlobalUIManager] 当前已注册悬停按钮: {0} 个", hoverButtons.size());
}

std::string GlobalUIManager::Debug_CurrentCursor() const {
    // Shows the cursor last applied, marked as locked or automatic.
    return Format(lockedCursorType ? "{0} (已锁定)" : "{0} (自动)", lastDetectedCursorType);
}

}  // namespace afterhours
