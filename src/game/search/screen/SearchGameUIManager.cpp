/*
 * Puts the search game's state on the screen and sends button clicks back to SearchGameManager.
 * Initialize brings the screen to its opening state: overlay shown, hints hidden, no context
 * button, clicks bound. After that the setters change one part each. The context state is
 * remembered, so RefreshUI can apply it again.
 */
#include "game/search/screen/SearchGameUIManager.h"

#include "engine/core/Fields.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Label.h"
#include "game/search/GameTimeSystem.h"
#include "game/search/SearchGameManager.h"

namespace afterhours {

void SearchGameUIManager::Describe(Fields& fields) {
    // The base class has fields of its own to describe.
    UIManagerBase::Describe(fields);
    fields("initOverlay", initOverlay)("initHintText", initHintText)("timeText", timeText);
    fields("activityStatusText", activityStatusText)("zoneNameText", zoneNameText);
    fields("mapPreviewHintText", mapPreviewHint.label)("mapPreviewHintDesktopText", mapPreviewHint.desktopText);
    fields("mapPreviewHintAndroidText", mapPreviewHint.androidText);
    fields("evacuationHintText", evacuationHint.label)("evacuationHintDesktopText", evacuationHint.desktopText);
    fields("evacuationHintAndroidText", evacuationHint.androidText);
    fields("earlyEvacuationPromptText", earlyEvacuationPrompt.label);
    fields("earlyEvacuationPromptDesktopText", earlyEvacuationPrompt.desktopText);
    fields("earlyEvacuationPromptAndroidText", earlyEvacuationPrompt.androidText);
    fields("searchButton", searchButton)("joinActivityButton", joinActivityButton)("evacuateButton", evacuateButton);
    fields("useSelectedItemButton", useSelectedItemButton)("useSelectedItemButtonText", useSelectedItemButtonText);
}

void SearchGameUIManager::Initialize() {
    Log::Info("[SearchGameUI] Initialize");
    SetInitOverlay(true, "地图生成中...");
    // The overlay goes up first, with a hint that the map is being generated, and stays until
    // SetInitOverlay is called with false.
    SetEvacuationHint(false);
    SetMapPreviewHint(false);
    BindContextButtons();
    SetContextButton(ContextButtonState::None);
    BindUseButton();
    Log::Info("[SearchGameUI] 搜索场景 UI 初始化完成");
}

// The manager is looked up when a button is clicked, not when it is bound, so it may appear later;
// without one a click is just logged.
void SearchGameUIManager::BindContextButtons() {
    // The search button is held, not clicked; the scene binds it.
    AddHoverCursorToButton(searchButton);
    BindButton(joinActivityButton, [] {
        Log::Info("[SearchGameUI] 点击了 参与活动 按钮");
        if (SearchGameManager::Instance) SearchGameManager::Instance->TriggerCurrentActivity();
    });
    BindButton(evacuateButton, [] {
        Log::Info("[SearchGameUI] 点击了 撤离 按钮");
        if (SearchGameManager::Instance) SearchGameManager::Instance->PerformEarlyEvacuation();
    });
}

void SearchGameUIManager::RefreshUI() {
    UIManagerBase::RefreshUI();
    // Applies the remembered state to the buttons again; as the state doesn't change, nothing is
    // logged for it.
    SetContextButton(currentContextState);
    lastUseButtonStateLog.clear();
    RefreshUseButton();
}

void SearchGameUIManager::SetInitOverlay(bool show, const std::string& hint) {
    if (initOverlay) initOverlay->SetShown(show);
    SetActive(initHintText, show);
    SetText(initHintText, hint);
}

// Android gets its own wording and other platforms the desktop one. Hiding leaves the text as it
// was, since showing writes it anew.
void SearchGameUIManager::Hint::Show(bool show) const {
    SetActive(label, show);
    if (show) SetText(label, Device::IsAndroid() ? androidText : desktopText);
}

// At most one of the three buttons is visible, as each is compared with the same state; None hides
// them all.
void SearchGameUIManager::SetContextButton(ContextButtonState state) {
    SetActive(searchButton, state == ContextButtonState::Search);
    SetActive(joinActivityButton, state == ContextButtonState::JoinActivity);
    SetActive(evacuateButton, state == ContextButtonState::Evacuate);
    // exchange returns the former state, so repeated calls with one state write a single log line.
    if (std::exchange(currentContextState, state) != state) Log::Info("[SearchGameUI] 上下文按钮切换 -> {0}", state);
}

// Two of five done reads "活动: 2 / 5".
void SearchGameUIManager::UpdateActivityStatus(int completed, int total) {
    SetText(activityStatusText, Format("活动: {0} / {1}", completed, total));
}

// Hands the label to the time system, so this class has no clock text to update. A null system is
// ignored and leaves the label unbound.
void SearchGameUIManager::BindToTimeSystem(GameTimeSystem* timeSystem) {
    if (!timeSystem) return;
    timeSystem->ShowOn(timeText);
    Log::Info("[SearchGameUI] 时钟已绑定至 GameTimeSystem");
}

void SearchGameUIManager::SetZoneName(const std::string& name) {
    SetText(zoneNameText, name);
}

}  // namespace afterhours
