#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace afterhours {

// Learns the parts of the screen in which a step of the ambient clock alone changes the picture. In a frame in which
// that clock stepped, other motion may have started as well (a fade, a tween, a typing line), so the frame loop looks
// again at once; a step that changed nothing outside those parts needs no second look, but every few steps it gets one
// all the same.
class AmbientDamage {
public:
    // After each frame: whether the ambient clock stepped in it, whether the picture changed, and in which parts (none
    // if wholly). Tells whether the change is known to come from the ambient clock alone.
    bool Explains(bool stepped, bool changed, const std::optional<std::vector<Rect>>& parts);

private:
    bool IsKnown(const Rect& part) const;
    void Learn(const Rect& part);

    std::vector<Rect> known;
    // What the last frame changed, if the ambient clock stepped in it: ambient motion alone, if the next frame is
    // still.
    std::optional<std::vector<Rect>> unconfirmed;
    int stepsUnlooked = 0;
};

}  // namespace afterhours
