/*
 * Plays the quiet-corridor talk as a door event, records the player's choice in endsTurn, and runs
 * the matching callback before destroying itself.
 */
#include "game/night/door/NothingHappenedCharacter.h"

namespace afterhours {

using namespace talk;

void NothingHappenedCharacter::TriggerNothingEvent(Callback continueWait, Callback endTurn) {
    onContinueWait = std::move(continueWait);
    onEndTurn = std::move(endTurn);
    endsTurn = false;
    PlayDoorEvent();
}

Talk NothingHappenedCharacter::BuildDoorDialogue(int /*knockCount*/) {
    return {
        Npc("这一刻很安静，没有人再来敲门了"),
        Choice({
            {"结束这一刻", {}, [this] { endsTurn = true; }},
            {"再等等看"},
        }),
    };
}

// PlayDoorEvent was started without a callback, so the two stored ones decide what follows.
void NothingHappenedCharacter::HandleDoorEventComplete(Callback /*onComplete*/) {
    Notify(endsTurn ? onEndTurn : onContinueWait);
    Destroy(this);
}

}  // namespace afterhours
