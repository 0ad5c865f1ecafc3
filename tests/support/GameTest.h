#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "playtest/Playtest.h"

namespace afterhours {

// The real game, freshly booted on an empty data folder, with a test player at the controls. A warning or error in the
// log fails the test unless the player was told to allow it.
class GameTest : public testing::Test {
protected:
    void TearDown() override {
        if (!HasFailure()) player.Step();
        if (HasFailure()) std::cerr << DescribeScreen();
    }

    // Lines of a play script.
    void Play(std::string_view script) { player.Run(script); }

    Playtest player;
};

}  // namespace afterhours
