#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

// Marks a screen that comes over the story, such as the settings, the bag or the saves. While one is shown the story
// stands still, so that nothing the player has to read goes by unseen: no line is typed on, and auto mode continues
// none. A wait for the player starts over once the last of them has gone, for the line was not read while covered. A
// screen under which the story is meant to go on, as the run's history, goes without it.
class CoversTheStory final : public Component {
public:
    void OnEnabled() override;
};

// Whether a screen covers the story now.
bool IsStoryCovered();

// Lets that much time pass in the player's sight: while a screen covers the story it stands still, and once the screen
// has gone it begins again from the whole.
Routine WaitInSight(float seconds, Clock clock = Clock::Scaled);

}  // namespace afterhours
