/*
 * Gives a screen its life cycle around the global managers. The first frame registers the screen,
 * lets the subclass set itself up in Initialize and hands over the hover buttons; destruction
 * withdraws the buttons and then the screen. The buttons are also listed here, so that they can be
 * withdrawn together. Calls to a manager are skipped when its instance is missing.
 */
#include "game/shell/UIManagerBase.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/shell/GlobalSceneManager.h"
#include "game/shell/GlobalUIManager.h"

namespace afterhours {

void UIManagerBase::Describe(Fields& fields) {
    fields("blockingCanvas", blockingCanvas)("hoverCursorButtons", hoverCursorButtons);
}

void UIManagerBase::OnFirstFrame() {
    RegisterToGlobalManager();
    Initialize();
    // Comes after Initialize, when the list is filled. Buttons set in the fields reach the manager
    // here for the first time; those added in Initialize were already passed on by
    // AddHoverCursorToButton.
    if (GlobalUIManager* global = GlobalUIManager::Instance) global->RegisterHoverCursorButtons(hoverCursorButtons);
    // Set last, so that IsInitialized still answers false while Initialize runs.
    isInitialized = true;
    Log::Info("<color=green>[{0}] 初始化完成 (场景: {1})</color>", ClassName(), GetSceneName());
}

void UIManagerBase::OnDestroyed() {
    if (GlobalUIManager* global = GlobalUIManager::Instance) global->UnregisterHoverCursorButtons(hoverCursorButtons);
    UnregisterFromGlobalManager();
}

void UIManagerBase::RefreshUI() {
    Log::Info("<color=yellow>[{0}] RefreshUI</color>", ClassName());
}

void UIManagerBase::ShowUIStatus() const {
    Log::Info("<color=cyan>=== {0} ===</color>\n场景: {1}\n已初始化: {2}\n输入屏蔽画布: {3}\n悬停按钮数: {4}",
              ClassName(), GetSceneName(), isInitialized, blockingCanvas ? "✅" : "❌", hoverCursorButtons.size());
}

void UIManagerBase::RegisterToGlobalManager() {
    if (!GlobalUIManager::Instance) return Log::Warning("[{0}] GlobalUIManager 不存在！", ClassName());
    GlobalUIManager::Instance->RegisterSceneUIManager(this);
}

void UIManagerBase::UnregisterFromGlobalManager() {
    if (GlobalUIManager* global = GlobalUIManager::Instance) global->UnregisterSceneUIManager(this);
}

void UIManagerBase::SetInputBlocking(bool isBlocked) {
    SetCanvasActive(blockingCanvas, isBlocked);
}

void UIManagerBase::SetCanvasActive(Canvas* canvas, bool active) {
    SetActive(canvas, active);
}

void UIManagerBase::AddHoverCursorToButton(Button* button) {
    if (!button) return;
    // Compares by pointer, so a button that is already listed is not added again. The registration
    // below still runs on every call.
    if (std::ranges::count(hoverCursorButtons, button, &Ref<Button>::Get) == 0) hoverCursorButtons.emplace_back(button);
    if (GlobalUIManager* global = GlobalUIManager::Instance) global->RegisterHoverCursorButton(button);
}

void UIManagerBase::BindButton(Button* button, Callback onClick) {
    if (button) button->onClick.Subscribe(this, std::move(onClick));
    AddHoverCursorToButton(button);
}

void UIManagerBase::CloseThisOverlay() const {
    // The registration key doubles as the name of the scene to unload, so for an overlay
    // GetSceneName has to return the name it was loaded under.
    if (GlobalSceneManager* scenes = GlobalSceneManager::Instance) scenes->UnloadOverlayScene(GetSceneName());
}

}  // namespace afterhours
