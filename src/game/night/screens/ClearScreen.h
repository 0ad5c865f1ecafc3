#pragma once

namespace afterhours {

// Puts the bag, the settings and the HUD away for an ending.
void ClearScreen();

}  // namespace afterhours
