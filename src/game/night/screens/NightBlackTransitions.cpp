// The night's two fades through black: from one turn to the next, and into the sweeper's break-in.

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/night/NightGameManager.h"
#include "game/night/screens/NightGameUIManager.h"
#include "game/night/screens/RoomPanelController.h"
#include "game/shell/Covers.h"

namespace afterhours {
namespace {

// A label with nothing to say is switched off.
void ShowText(Label* label, const std::string& text) {
    if (label) label->text = text;
    SetActive(label, !text.empty());
}

}  // namespace

void NightGameUIManager::PlayTurnTransition(int fromMinutes, int toMinutes, std::vector<std::string> turnDetails,
                                            Callback onCovered, Callback onComplete) {
    RestartRoutine(turnTransition, TurnTransition(fromMinutes, toMinutes, std::move(turnDetails), std::move(onCovered),
                                                  std::move(onComplete)));
}

Routine NightGameUIManager::TurnTransition(int fromMinutes, int toMinutes, std::vector<std::string> details,
                                           Callback onCovered, Callback onComplete) {
    // The old time is set before the fade begins, and the details stay off until the clock has
    // run.
    ShowText(transitionTimeText, NightGameManager::FormatTime(fromMinutes));
    ShowText(turnDetailText, "");
    co_await FadeBlack(0, 1);
    // Runs once the black is full, so the changes of the turn are not seen happening. Without an
    // overlay the fade returns at once and this still runs.
    Guarded("the turn's covered work", [&] { Notify(onCovered); });
    co_await CountClock(fromMinutes, toMinutes);
    RefreshPermanentTimeText();
    ShowText(turnDetailText, Join(details, "\n"));
    // Three details give two further lines, so the hold is postTimeHoldDuration plus twice
    // holdPerFurtherLine.
    const float furtherLines = details.empty() ? 0 : static_cast<float>(details.size() - 1);
    // A base hold of 0 or less drops the extra time for further lines as well.
    if (postTimeHoldDuration > 0) co_await Seconds(postTimeHoldDuration + furtherLines * holdPerFurtherLine);
    ShowText(transitionTimeText, "");
    ShowText(turnDetailText, "");
    co_await FadeBlack(1, 0);
    Notify(onComplete);
}

Routine NightGameUIManager::CountClock(int fromMinutes, int toMinutes) {
    if (!transitionTimeText) co_return;
    const int direction = fromMinutes < toMinutes ? 1 : -1;
    // Equal times skip the loop, and with it the division by zero below.
    for (int minutes = fromMinutes; minutes != toMinutes;) {
        // The whole count shares timeAnimDuration: from 60 to 90 there are 30 steps of a thirtieth
        // each. Longer spans tick faster.
        co_await Seconds(timeAnimDuration / static_cast<float>(std::abs(toMinutes - fromMinutes)));
        minutes += direction;
        transitionTimeText->text = NightGameManager::FormatTime(minutes);
    }
}

Routine NightGameUIManager::FadeBlack(float from, float to) {
    if (!blackOverlay) co_return;
    blackOverlay->Owner().SetActive(true);
    blackOverlay->SetShown(true);
    // Set after SetShown, so the fade starts at from whatever alpha that call leaves.
    blackOverlay->alpha = from;
    co_await FadeCanvasGroup(blackOverlay, from, to, blackFadeDuration, Clock::Scaled);
    // After a fade to black the overlay stays up and covers the screen until a fade back to 0
    // switches it off.
    if (to > 0) co_return;
    blackOverlay->SetShown(false);
    blackOverlay->Owner().SetActive(false);
}

void NightGameUIManager::PlaySweeperIntrusionTransitionToRoomPanel(Callback onCovered, Callback onComplete) {
    // A canvas change still running would otherwise go on beside the switch made under the black.
    canvasTransition.Stop();
    RestartRoutine(sweeperTransition, SweeperTransition(std::move(onCovered), std::move(onComplete)));
}

Routine NightGameUIManager::SweeperTransition(Callback onCovered, Callback onComplete) {
    co_await FadeBlack(0, 1);
    // The canvases are switched only now that the black covers them.
    ShowOnly(roomPanelCanvasGroup);
    SetCanvas(roomDialogueCanvasGroup, false);
    HideCinematicExtraUI();
    // Without a target name the panel stays at the room it last showed.
    if (roomPanelController && !sweeperIntrusionTargetRoomName.empty()) {
        roomPanelController->JumpToRoomImmediate(sweeperIntrusionTargetRoomName);
    }
    Notify(onCovered);
    // Gives the switched canvases and the work of onCovered one frame beneath the black before it
    // lifts.
    co_await NextFrame();
    co_await FadeBlack(1, 0);
    Notify(onComplete);
}

}  // namespace afterhours
