#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

// Keeps the widgets under it from a press that was meant for something else. A panel that comes up where the player is
// clicking through other things, as a choice comes up after a line, takes no press that began before a widget of it
// was shown, nor one in the moment after, when the player cannot yet have seen what is there.
class PressGuard final : public Component {
public:
    void Describe(Fields& fields) override;

    // Whether a press that went down at `pressTime` may work a widget shown at `shownAt`, both in real seconds.
    bool Admits(float pressTime, float shownAt) const { return pressTime >= shownAt + settleSeconds; }

    float settleSeconds = 0.25f;
};

}  // namespace afterhours
