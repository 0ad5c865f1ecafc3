#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

// Keeps the widgets under it from presses that were meant for something else. A panel that comes up where the player
// is clicking through other things, as a choice comes up after a line, takes a press only once the player has paused:
// a press works a widget only if the run of presses that it belongs to (Pointers.h) began `settleSeconds` of real time
// after the widget was shown, when the player can have seen it. So a run of quick clicks that began on the line before
// never chooses, however long it goes on and wherever it lands, while a click after a pause works at once.
class PressGuard final : public Component {
public:
    void Describe(Fields& fields) override;

    // Whether a press of a run that began at `runStart` may work a widget shown at `shownAt`, both in real seconds.
    bool Admits(float runStart, float shownAt) const { return runStart >= shownAt + settleSeconds; }

    float settleSeconds = 0.25f;
};

}  // namespace afterhours
