#pragma once

namespace afterhours {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack };

// Takes 0 to 0 and 1 to 1; the Back eases overshoot in between.
float Eased(Ease ease, float t);

}  // namespace afterhours
