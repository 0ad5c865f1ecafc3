#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Scene.h"

namespace afterhours {

class InteractableStudent;

// What the story scenes do to the screen and to the night under them. Without a night, these leave it out.
namespace staging {

inline const std::string Silence = "……";

// By object name or display name; none if nobody fits.
InteractableStudent* FindStudent(std::string_view name, Inactive inactive);
// The HUD, the room's arrows and the clock.
void SetExtraUIVisible(bool visible);
// Until the next line, for a stretch that is only to be watched.
void HideDialogueBox();
Routine UnloadNightGameScene(std::string logTag);
// Puts the target back, also when it is stopped.
Routine Shake(Ref<Transform> target, float duration, float magnitude);

}  // namespace staging
}  // namespace afterhours
