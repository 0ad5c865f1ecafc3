/*
 * Carries out the common moves of a night by taps and drags, waiting on the screen and the game's
 * state between them. OpenDoor waits for the door, taps it and then lets TalkOn take one step at a
 * time until the visit is over; TalkOn leaves the choice of answer to Choose. Give turns to the
 * student, fetches the item from the bag if need be and drags it over. Slots and choices are
 * looked up again at each step, because the screen changes under them.
 */
#include "playtest/bots/Moves.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/items/HotbarController.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemSlotUI.h"
#include "game/night/NightGameManager.h"
#include "game/night/door/TurnEventManager.h"
#include "game/night/room/InteractableItemVisual.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours::moves {
namespace {

constexpr float LongestTalk = 300;
constexpr int MostViews = 10;

const Target Continue = Target::Tagged("Continue");
const Target NextView = Target::Named("NextView");  // Out of reach while the view changes.

SceneObject* ChoiceWith(const std::vector<SceneObject*>& choices, const std::string& part) {
    // Each choice must have a label on it or below it, as the result is used unchecked.
    const auto found = std::ranges::find_if(
        choices, [&](SceneObject* choice) { return Contains(choice->GetInChildren<Label>()->text, part); });
    return found == choices.end() ? nullptr : *found;
}

SceneObject* Choose(const std::vector<SceneObject*>& choices, const Answers& answers) {
    // The order of the preferences beats the order on screen: if the second and third parts both
    // match, the second is taken even when its choice stands lower. The list must not be empty,
    // since the fallback takes its front or back.
    for (const std::string& part : answers.preferred) {
        if (SceneObject* choice = ChoiceWith(choices, part)) return choice;
    }
    return answers.otherwise == Answers::Pick::First ? choices.front() : choices.back();
}

ItemSlotUI* SlotWith(int assetId, ItemSlotUI::SlotContext context) {
    for (ItemSlotUI* slot : FindAll<ItemSlotUI>()) {
        if (slot->context == context && slot->BoundItem() && slot->BoundItem()->assetId == assetId) return slot;
    }
    return nullptr;
}

void PutOnHotbar(Playtest& player, int assetId) {
    player.Tap(Target::Named("Bag"));
    player.Await("the bag to open", [] { return Target::Named("CloseBag").TapPoint().has_value(); });
    const auto inBag = [&] { return SlotWith(assetId, ItemSlotUI::SlotContext::Inventory); };
    // Turns at most one page, forward if it can and otherwise back. inBag searches again
    // afterwards, so the drag starts from the slot on the new page.
    if (!inBag() && !player.TryTap(Target::Named("NextPage"))) player.Tap(Target::Named("PreviousPage"));
    player.Drag(Target::Of(inBag()), Target::Named("Hotbar/Slot_5"));
    player.Tap(Target::Named("CloseBag"));
}

}  // namespace

// Most talks put the kind answer first and the unkind one last. These are the exceptions.
Answers Welcome() {
    return {{"巧了，我也玩"}};
}

Answers Refusal() {
    return {{"你练啥", "拒绝进入", "给他"}, Answers::Pick::Last};
}

NightGameManager& Night() {
    return *NightGameManager::Instance;
}

TurnEventManager& Door() {
    return *TurnEventManager::Instance;
}

InventoryManager& Bag() {
    return *InventoryManager::Instance;
}

bool IsNightOver() {
    // The manager is tested first, because Night() dereferences it.
    return !NightGameManager::Instance || Night().IsEndingLocked();
}

bool TalkOn(Playtest& player, const Answers& answers) {
    const auto choices = Target::Tagged("Choice").Candidates();
    // If a choice is there but cannot be tapped yet, Continue is tried instead.
    return (!choices.empty() && player.TryTap(Target::Of(Choose(choices, answers)))) || player.TryTap(Continue);
}

void Say(Playtest& player, const std::string& label) {
    player.Await("the choice " + label, [&] {
        SceneObject* choice = ChoiceWith(Target::Tagged("Choice").Candidates(), label);
        // Other choices may be showing; they are left alone, and only the lines are tapped on.
        if (!choice) player.TryTap(Continue);
        return choice && player.TryTap(Target::Of(choice));
    });
}

void LeaveTalk(Playtest& player) {
    player.Await("the talk to close", [&] {
        // The step's result is ignored: what ends the wait is that the talk is no longer visible.
        TalkOn(player, {.otherwise = Answers::Pick::Last});
        return !Target::Tagged("Talk").IsVisible();
    });
}

void TurnTo(Playtest& player, const Target& target) {
    for (int view = 0; view < MostViews; ++view) {
        player.Await("the view to settle", [] { return NextView.TapPoint().has_value(); });
        // Looks before turning, so a target already in view costs no tap.
        if (target.TapPoint()) return;
        player.Tap(NextView);
    }
    throw PlaytestFailure(target.Description() + " is in no view");
}

void TurnTo(Playtest& player, const InteractableStudent& student) {
    TurnTo(player, Target::Of(student.Visual()));
}

void TapStudent(Playtest& player, const InteractableStudent& student) {
    TurnTo(player, student);
    player.Tap(Target::Of(student.Visual()));
}

void Give(Playtest& player, const ItemBase& item, const InteractableStudent& student) {
    const int assetId = item.assetId;
    // Counted beforehand, so that the check at the end can tell whether the drag has worked.
    const int given = student.GetAppliedItemCount(assetId);
    const auto onHotbar = [&] { return SlotWith(assetId, ItemSlotUI::SlotContext::Hotbar); };
    TurnTo(player, student);
    if (!onHotbar()) PutOnHotbar(player, assetId);
    // The trip to the bag may have come between; this waits until the student can be tapped again.
    TurnTo(player, student);
    player.Drag(Target::Of(onHotbar()), Target::Of(student.Visual()));
    if (student.GetAppliedItemCount(assetId) == given) throw PlaytestFailure(student.itemName + " was given nothing");
}

void AwaitDoor(Playtest& player) {
    const Target door = Target::Named("Door");
    // The door can be ready while the view is still turning, so NextView must be within reach as
    // well.
    player.Await("the door to be ready", [] { return Door().IsDoorReady() && NextView.TapPoint(); });
    if (!door.TapPoint()) player.Tap(Target::Named("DoorHint"));
    player.Await("the door", [&] { return door.TapPoint().has_value(); });
}

void OpenDoor(Playtest& player, const Answers& answers, const Callback& prepare) {
    AwaitDoor(player);
    player.Tap(Target::Named("Door"));
    const auto playOn = [&] {
        // The end of the night is checked first, so that the door is not asked once the night's
        // manager is gone. A door that is ready again means the visit is over.
        if (IsNightOver() || Door().IsDoorReady()) return true;
        // One thing at a time, and what has just come up is read before it is answered.
        player.LetChoicesSettle();
        if (prepare) prepare();
        // Hiding is confirmed only when the talk had no step to take.
        if (!TalkOn(player, answers)) player.TryTap(Target::Named("ConfirmHide"));
        return false;
    };
    player.Await("the visit to end", playOn, LongestTalk);
}

}  // namespace afterhours::moves
