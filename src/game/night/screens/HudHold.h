#pragma once

namespace afterhours {

// Keeps the HUD and the hotbar off the screen for as long as it exists.
class HudHold {
public:
    HudHold();
    HudHold(const HudHold&) = delete;
    HudHold& operator=(const HudHold&) = delete;
    ~HudHold();
};

}  // namespace afterhours
