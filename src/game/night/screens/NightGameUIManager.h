#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "game/night/screens/HudHold.h"
#include "game/shell/UIManagerBase.h"

namespace afterhours {

class CanvasGroup;
class Image;
class Label;
class NodeGraphComponent;
class RoomPanelController;

// Decides which of the night's canvases is in front, and plays the fades between them and between turns.
class NightGameUIManager : public UIManagerBase, public Singleton<NightGameUIManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;
    void Initialize() override;
    std::string GetSceneName() const override { return "NightGameScene"; }

    // A switch happens at the end of the frame, behind a fading picture of the screen. It replaces one that is under
    // way, whose `onCovered` is then lost.
    void SwitchTo(CanvasGroup* target, Callback onCovered = {});
    void ShowRoomPanelCanvas(Callback onCovered = {});
    void ShowHideRoomPanelCanvas(Callback onCovered = {});
    // The room's dialogue canvas lies over the room, and comes and goes at once.
    void ShowDialogueCanvas(bool isRoom, Callback onCovered = {});
    void HideDialogueCanvas(bool isRoom, Callback onCovered = {});
    void SetCanvas(CanvasGroup* group, bool visible);

    void PlayTurnTransition(int fromMinutes, int toMinutes, std::vector<std::string> turnDetails,
                            Callback onCovered = {}, Callback onComplete = {});
    void PlaySweeperIntrusionTransitionToRoomPanel(Callback onCovered = {}, Callback onComplete = {});
    void ShowSweeperCinematicCanvas();

    // The HUD, the room's arrows and the clock.
    void SetCinematicExtraUIVisible(bool visible);
    void HideCinematicExtraUI() { SetCinematicExtraUIVisible(false); }
    void ShowCinematicExtraUI() { SetCinematicExtraUIVisible(true); }

    void RefreshPermanentTimeText();
    void SetTimeText(int minutes);
    void SetPermanentTimeTextByTurn(int turn);
    void SetPermanentTimeTextVisible(bool visible);

    // False while a story already plays over the night, or an ending has begun.
    bool CanPlayOverlayDialogue() const;
    void PlayOverlayDialogueWithTransition(NodeGraphComponent* graph);

private:
    void ShowOnly(const CanvasGroup* target);
    Routine CrossFade(Ref<CanvasGroup> target, Callback onCovered);
    Routine FadeBlack(float from, float to);
    Routine CountClock(int fromMinutes, int toMinutes);
    Routine TurnTransition(int fromMinutes, int toMinutes, std::vector<std::string> details, Callback onCovered,
                           Callback onComplete);
    Routine SweeperTransition(Callback onCovered, Callback onComplete);

    Ref<CanvasGroup> roomPanelCanvasGroup;
    Ref<CanvasGroup> dialogueCanvasGroup;
    Ref<CanvasGroup> hideRoomPanelCanvasGroup;
    Ref<CanvasGroup> roomDialogueCanvasGroup;
    Ref<CanvasGroup> sweeperCinematicCanvasGroup;
    Ref<RoomPanelController> roomPanelController;
    std::string sweeperIntrusionTargetRoomName = "门口";
    Ref<Image> transitionSnapshot;
    float transitionDuration = 0.35f;
    Curve transitionCurve = Curve::EaseInOut();
    float fadeDarkness = 0.3f;
    Ref<CanvasGroup> blackOverlay;
    Ref<Label> permanentTimeText;
    Ref<SceneObject> permanentTimePanel;  // What hides with the clock; unset, its label alone.
    Ref<SceneObject> roomControls;        // The buttons over the room, but for its arrows.
    Ref<Label> transitionTimeText;
    Ref<Label> turnDetailText;
    float blackFadeDuration = 0.5f;
    float timeAnimDuration = 0.8f;
    float postTimeHoldDuration = 1.5f;
    float holdPerFurtherLine = 0;  // Reading time for each line of news after the first.

    std::optional<HudHold> hidingHudHold;
    std::optional<HudHold> cinematicHudHold;
    RoutineHandle canvasTransition;
    RoutineHandle turnTransition;
    RoutineHandle sweeperTransition;
};

}  // namespace afterhours
