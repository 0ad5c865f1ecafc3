#pragma once

namespace afterhours {

// What a test player wants of a run.
enum class NightGoal {
    LastOut,     // The careful player, who keeps enough students until 02:00: the fake ending.
    TrueEnding,  // As careful, and gathers the three friends and a large iced tea.
    SideEnding,  // As careful, and pours three large iced teas into 岚舟.
    Solitude,    // Refuses everybody: the failed ending.
    Party,       // As careful, and plays along with every visitor and every side scene.
    Defiance,    // Lets everybody in and hides nobody.
};

}  // namespace afterhours
