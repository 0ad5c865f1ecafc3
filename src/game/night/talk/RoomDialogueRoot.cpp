/*
 * Turns a ready talk into a function that returns a copy of it, and decides whether a topic is
 * open.
 */
#include "game/night/talk/RoomDialogueRoot.h"

namespace afterhours {

RoomDialogueOption::RoomDialogueOption(std::string label, Talk branch, Condition isVisible, int maxUses)
    : RoomDialogueOption(
          std::move(label), [branch = std::move(branch)] { return branch; }, std::move(isVisible), maxUses) {}

// Uses are checked first, so a spent topic's condition isn't asked.
bool RoomDialogueOption::Available() const {
    return (MaxUses < 0 || UsedCount < MaxUses) && (!IsVisible || IsVisible());
}

}  // namespace afterhours
