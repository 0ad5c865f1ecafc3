#include "engine/ui/Survey.h"
#include "game/cast/Gluvane.h"
#include "game/night/NightGameManager.h"
#include "game/night/effects/BoredEffect.h"
#include "game/night/effects/FatigueEffect.h"
#include "game/night/screens/RoomPanelController.h"
#include "game/night/students/InteractableStudent.h"
#include "playtest/Target.h"
#include "support/Cover.h"
#include "support/GameTest.h"
#include "support/NightTest.h"

namespace afterhours {
namespace {

struct Screen {
    const char* name;
    PlaytestOptions options;
};

// The card over a hovered student is read while someone knocks, and at most turns someone does: whoever stands in the
// room, at any edge of a view, shows it whole, on the screen, and under nothing else of the night.
class TooltipTest : public testing::TestWithParam<Screen> {
protected:
    void TearDown() override {
        if (HasFailure()) std::cerr << DescribeScreen();
    }

    Playtest player{GetParam().options};
};

TEST_P(TooltipTest, AStudentsCardWithItsBadgesIsDrawnOverEveryHintOfTheNight) {
    player.Run("include common/start-night.play");
    std::vector<InteractableStudent*> shown;
    for (InteractableStudent* student : NightGameManager::Instance->GetAllRegisteredStudents()) {
        // 蔺渡舟 has no card. 楚侯 knocks; he stands in the middle of his view, where his card has the most room.
        if (dynamic_cast<Gluvane*>(student) || student->ObjectName() == "楚侯") continue;
        if (!student->IsActive()) student->EnterRoom();
        student->Owner().GetOrAdd<BoredEffect>().RestoreEffectSaveState(R"({"isBored":true,"boredTurns":1})");
        student->Owner().GetOrAdd<FatigueEffect>().AddFatigueStacks(3);
        student->RefreshEffects();
        shown.push_back(student);
    }
    ASSERT_GE(shown.size(), 15u);
    player.Run("console \"Character 楚侯 加入敲门队列\"\nsee \"咚咚咚！有人敲门\"");

    for (InteractableStudent* student : shown) {
        const std::string name = student->ObjectName();
        RoomPanelController& views = *FindFirst<RoomPanelController>();
        views.JumpToRoomImmediate(views.IndexOfRoomHolding(student->Owner()));
        player.Run(Format("wait 1\nhover @{0}/Figure\nsee @{0}/Figure/Tooltip\nsee \"疲惫++\"\nwait 0.3", name));
        const DrawnOver card(*student->Owner().FindChild("Figure/Tooltip"));
        ASSERT_TRUE(card.bounds) << name;
        EXPECT_THAT(card.covers, testing::IsEmpty()) << name;
        EXPECT_GE(card.bounds->min.x, 0) << name;
        EXPECT_GE(card.bounds->min.y, 0) << name;
        EXPECT_LE(card.bounds->Max().x, ScreenSize.x) << name;
        EXPECT_LE(card.bounds->Max().y, ScreenSize.y) << name;
    }
}

class TooltipFadeTest : public NightTest {};

// The card lies over the room's hints, and so over the black that the room fades through to another view: it goes with
// its view as the fade begins, and does not stay over the black.
TEST_F(TooltipFadeTest, ACardGoesWithItsViewAsItFades) {
    Play("tap @NextView\nwait 1\nhover @铁罐/Figure\nsee @铁罐/Figure/Tooltip\nwait 0.3");
    FindFirst<RoomPanelController>()->GoToRoom(4);
    SceneObject& card = *FindObject("铁罐")->FindChild("Figure/Tooltip");
    int faded = 0;
    for (const SceneObject* black = FindObject("ViewFade"); black && black->IsActive(); player.Step(), ++faded) {
        EXPECT_FALSE(Survey::VisibleBounds(card)) << "frame " << faded;
    }
    EXPECT_GT(faded, 10);
}

INSTANTIATE_TEST_SUITE_P(Screens, TooltipTest,
                         testing::Values(Screen{"1080p", {}}, Screen{"720p", {.width = 1280, .height = 720}},
                                         Screen{"android", {.android = true}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace afterhours
