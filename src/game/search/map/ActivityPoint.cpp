/*
 * Takes an activity from the player's input to its completion. A key press goes through the range
 * check in MobileInteract to Interact, which hands the dialogue, the time cost and a callback to
 * SearchGameManager. That callback is Complete, which raises OnCompleted for the manager's count.
 */
#include "game/search/map/ActivityPoint.h"

#include "engine/core/Fields.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/ui/Label.h"
#include "game/run/GameFlowManager.h"
#include "game/search/SearchGameManager.h"
#include "game/story/NodeGraphComponent.h"

namespace afterhours {

void ActivityPoint::Describe(Fields& fields) {
    PlayerZone::Describe(fields);
    fields("activityName", activityName)("isRequired", isRequired)("hideOnComplete", hideOnComplete);
    fields("activityTimeCost", activityTimeCost)("hardModeActivityTimeCost", hardModeActivityTimeCost);
    fields("dialogueGraph", dialogueGraph)("hintText", hintText)("marker", marker);
    fields("desktopInteractionFormat", desktopInteractionFormat)("androidInteractionFormat", androidInteractionFormat);
}

void ActivityPoint::OnUpdate() {
    if (Input::WasPressed(Key::E)) MobileInteract();
}

// Without a GameFlowManager the normal cost applies.
float ActivityPoint::CurrentActivityTimeCost() const {
    const GameFlowManager* flow = GameFlowManager::Instance;
    return flow && flow->IsHardLikeDifficulty() ? hardModeActivityTimeCost : activityTimeCost;
}

std::string ActivityPoint::GetInteractionHint(std::string_view timePart) const {
    return Format(Device::IsAndroid() ? androidInteractionFormat : desktopInteractionFormat, activityName, timePart);
}

void ActivityPoint::MobileInteract() {
    if (IsPlayerInRange()) Interact();
}

// Does not check the range itself; MobileInteract does that first.
void ActivityPoint::Interact() {
    if (isCompleted) return;
    if (SearchGameManager* manager = SearchGameManager::Instance) {
        // The callback may come much later, after a dialogue, so WhileAlive ties it to this
        // object's life.
        manager->PlayActivityDialogue(dialogueGraph, CurrentActivityTimeCost(), WhileAlive([this] { Complete(); }));
    } else if (!dialogueGraph) {
        Complete();
    }
}

void ActivityPoint::Complete() {
    // Sets the flag and reads its old value in one step, so OnCompleted is raised once even if
    // Complete is called again.
    if (std::exchange(isCompleted, true)) return;
    RefreshHintText();
    SetActive(marker, false);
    OnCompleted.Raise(*this);
    Log::Info("[ActivityPoint] 活动 '{0}' 已完成。", activityName);
    // Comes last, after the listeners have seen the point still active.
    if (hideOnComplete) Owner().SetActive(false);
}

void ActivityPoint::RefreshHintText() {
    if (!hintText) return;
    SetActive(hintText, IsPlayerInRange() && !isCompleted);
    const float cost = CurrentActivityTimeCost();
    // A cost of 29.6 is shown as 30 minutes; a cost of zero leaves the time part empty.
    hintText->text = GetInteractionHint(cost > 0 ? Format("（耗时{0}分钟）", RoundToInt(cost)) : "");
}

}  // namespace afterhours
