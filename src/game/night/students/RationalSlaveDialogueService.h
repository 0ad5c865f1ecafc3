#pragma once

#include <string>

namespace afterhours {

class InteractableStudent;

// Remembers every line that a student has said since the game started, so that a rational slave can blurt out
// somebody else's.
namespace RationalSlaveDialogueService {

// The line to show in place of `line`.
std::string GetProcessedDialogue(const InteractableStudent* speaker, const std::string& line);

}  // namespace RationalSlaveDialogueService

}  // namespace afterhours
