#pragma once

#include <string>
#include <vector>

#include "playtest/Playtest.h"

namespace afterhours {

class InteractableStudent;
class InventoryManager;
class ItemBase;
class NightGameManager;
class TurnEventManager;

// What every test player of the run does with its hands. They read the game's state, and change it only by the pointer.
namespace moves {

// How to get through a talk's choices.
struct Answers {
    enum class Pick { First, Last };

    std::vector<std::string> preferred{};  // Parts of labels, the best first.
    Pick otherwise = Pick::First;
};

// To a student at the door.
Answers Welcome();
Answers Refusal();

NightGameManager& Night();
TurnEventManager& Door();
InventoryManager& Bag();
bool IsNightOver();

// Takes one step of whatever talk is on screen, if it can, and tells whether it did.
bool TalkOn(Playtest& player, const Answers& answers = {});
// Taps through lines until a choice with this in its label can be taken, and takes it.
void Say(Playtest& player, const std::string& label);
// From a room talk's menu.
void LeaveTalk(Playtest& player);

// Turns from view to view, of the room or the shop, until the target is within reach.
void TurnTo(Playtest& player, const Target& target);
void TurnTo(Playtest& player, const InteractableStudent& student);
void TapStudent(Playtest& player, const InteractableStudent& student);
// By way of the bag, if the hotbar does not hold it.
void Give(Playtest& player, const ItemBase& item, const InteractableStudent& student);

void AwaitDoor(Playtest& player);
// Opens the door and sees out whatever comes of it, or plays up to the ending. `prepare` is called before each step,
// to hide the students or to pick one for a mission.
void OpenDoor(Playtest& player, const Answers& answers, const Callback& prepare = {});

}  // namespace moves
}  // namespace afterhours
