/*
 * Declares what the search game can show and the parts of the scene it is shown on. The setters
 * are small and independent, so they can be called in any order. Two things are kept between
 * calls: the context state and the last log text of the use button. The use button is also
 * refreshed on each update, unlike the context buttons, which change when they are told to.
 */
#pragma once

#include <string>

#include "engine/ui/PointerEvent.h"
#include "game/shell/UIManagerBase.h"

namespace afterhours {

class CanvasGroup;
class GameTimeSystem;
class Label;

// The screen over the search map. It decides nothing: the search game tells it what to show, and its buttons call back.
class SearchGameUIManager final : public UIManagerBase, public Singleton<SearchGameUIManager> {
public:
    // One value for three buttons, so that two of them can't be asked for at once.
    enum class ContextButtonState { None, Search, JoinActivity, Evacuate };

    void Describe(Fields& fields) override;
    // Makes this object the one found through the singleton's Instance.
    void OnCreated() override { ClaimInstance(); }
    void OnUpdate() override { RefreshUseButton(); }
    std::string GetSceneName() const override { return "SearchGameScene"; }
    void RefreshUI() override;

    // Without a hint the label's text is replaced by an empty one.
    void SetInitOverlay(bool show, const std::string& hint = {});
    void SetMapPreviewHint(bool show) { mapPreviewHint.Show(show); }
    void SetEvacuationHint(bool show) { evacuationHint.Show(show); }
    void SetEarlyEvacuationPrompt(bool show) { earlyEvacuationPrompt.Show(show); }
    void SetContextButton(ContextButtonState state);
    void UpdateActivityStatus(int completed, int total);
    void BindToTimeSystem(GameTimeSystem* timeSystem);
    void SetZoneName(const std::string& name);

private:
    // A label whose wording depends on the platform.
    struct Hint {
        // Const, because it changes the label and not the hint itself.
        void Show(bool show) const;

        // The order of these fields matters: the defaults below give the two texts by position and
        // leave the label empty, to be set through Describe.
        std::string desktopText;
        std::string androidText;
        Ref<Label> label;
    };

    // Logs what the pointer does on the use button.
    class UseButtonDebugRelay final : public Component, public HoverHandler, public PressHandler, public ClickHandler {
    public:
        // Entering and leaving involve no button, so they pass an empty suffix in place of the
        // default one.
        void OnPointerEnter(const PointerEvent&) override { Report("PointerEnter", ""); }
        void OnPointerExit(const PointerEvent&) override { Report("PointerExit", ""); }
        void OnPointerDown(const PointerEvent&) override { Report("PointerDown"); }
        void OnPointerUp(const PointerEvent&) override { Report("PointerUp"); }
        void OnPointerClick(const PointerEvent&) override { Report("PointerClick"); }

    private:
        void Report(std::string_view what, std::string_view button = "，button=Left") const;
    };

    void Initialize() override;
    void BindContextButtons();
    void BindUseButton();
    void RefreshUseButton();
    void OnClickUseSelectedItem();

    Ref<CanvasGroup> initOverlay;
    Ref<Label> initHintText;
    Ref<Label> timeText;
    Ref<Label> activityStatusText;
    Ref<Label> zoneNameText;
    Hint mapPreviewHint{"地图查看阶段：自由查看地图，10:00 正式开始。按 WASD 移动，鼠标查看。",
                        "地图查看阶段：自由查看地图，10:00 正式开始。使用虚拟摇杆移动，拖动屏幕查看。"};
    Hint evacuationHint{"撤离入口已开启！在17:00前到达撤离点！", "撤离入口已开启！请在17:00前使用虚拟摇杆前往撤离点！"};
    Hint earlyEvacuationPrompt{"按 [E] 乘坐大巴", "点击撤离按钮乘坐大巴"};
    // Gets just a hover cursor in BindContextButtons, while the two below get click handlers.
    Ref<Button> searchButton;
    Ref<Button> joinActivityButton;
    Ref<Button> evacuateButton;
    Ref<Button> useSelectedItemButton;
    Ref<Label> useSelectedItemButtonText;

    // Starts as None, so asking for None in Initialize logs no change.
    ContextButtonState currentContextState = ContextButtonState::None;
    std::string lastUseButtonStateLog;
};

}  // namespace afterhours
