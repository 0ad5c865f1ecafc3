/*
 * Fades the hint in while the door is ready and no room talk is shown, and out otherwise. Each
 * frame works out the wish afresh and moves alpha one step towards it.
 */
#include "game/night/screens/DoorHint.h"

#include "engine/core/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/screens/NightGameDialogueCanvas.h"

namespace afterhours {

void DoorHint::Describe(Fields& fields) {
    fields("group", group)("label", label)("doorRoomName", doorRoomName)("fadeDuration", fadeDuration);
    fields("knockText", knockText)("deliveryText", deliveryText)("missionText", missionText)("quietText", quietText);
    fields.Action("LookAtDoor", [this] { NightGameManager::Instance->ScrollToRoom(doorRoomName); });
}

void DoorHint::OnUpdate() {
    const auto& roomTalk = NightGameDialogueCanvas::RoomInstance;
    const bool isTalking = roomTalk && roomTalk->IsShown();
    const bool wanted = !isTalking && TurnEventManager::Instance && TurnEventManager::Instance->IsDoorReady();
    // With a fadeDuration of 0.2, a frame of 0.05 moves alpha by 0.25, so a full fade takes four
    // such frames.
    group->alpha = MoveTowards(group->alpha, wanted ? 1 : 0, Time::Delta() / fadeDuration);
    // Follows the wish and not alpha, so a hint that is fading out no longer catches clicks.
    group->blocksPointer = wanted;
    // The last text stays during the fade-out. CurrentText needs the TurnEventManager, which
    // wanted has already checked.
    if (wanted) label->text = CurrentText();
}

const std::string& DoorHint::CurrentText() const {
    using enum TurnEventManager::Caller;
    switch (TurnEventManager::Instance->NextCaller()) {
        case Knocker: return knockText;
        case Delivery: return deliveryText;
        case FieldMission: return missionText;
        case Nobody: break;
    }
    return quietText;
}

}  // namespace afterhours
