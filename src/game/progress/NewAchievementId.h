#pragma once

namespace afterhours {

// The achievements of the second game. The numbers are stored, and named by level data.
enum class NewAchievementId {
    NormalFakeEnding = 1,
    NormalTrueEnding,
    HardFakeEnding,
    HardTrueEnding,
    RationalSlaveFakeEnding,
    RationalSlaveTrueEnding,
    SearchTimeout,
    Recover50Hunger,
    Recover50Thirst,
    Reach40Knocks,
    Obtain50Items,
    InstructorCatch15Students,
    PemberkIllusionZeroCatch,
    LissopEntered,
    VelmorEntered,
    DriveAwayGluvane,
    EmotionalStory,
    SaoFuRuiCourt,
    StackStackStack,
    FirstSweeperInvasion,
    TenSweeperInvasions,
    BestPartner,
    DrellanEnding,
};

}  // namespace afterhours
