#pragma once

#include "game/night/door/InteractableItemCharacter.h"

namespace afterhours {

// The empty corridor, where the player ends the turn or waits on. One is made for each use and then destroys itself.
class NothingHappenedCharacter final : public InteractableItemCharacter {
public:
    void TriggerNothingEvent(Callback continueWait, Callback endTurn);

    void OnClick() override {}
    float GetDrawProbability(int /*studentsAlreadyDrawn*/) const override { return 0; }
    Talk BuildDoorDialogue(int knockCount) override;

private:
    void HandleDoorEventComplete(Callback onComplete) override;

    bool endsTurn = false;
    Callback onEndTurn;
    Callback onContinueWait;
};

}  // namespace afterhours
