/*
 * Flips the console's aid switches through scripted taps and checks the engine objects behind
 * them. One helper builds the common start of a run for a given mode, and each fixture appends
 * steps until the console stands open on its aids tab. The tests begin from that open console, tap
 * through Play, and then read the camera, the planted trees or the night managers directly.
 */
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/devtools/aids/GridLayoutPreview.h"
#include "game/devtools/aids/TreeBrush.h"
#include "game/devtools/images/CatEyeFisheye.h"
#include "game/devtools/images/FisheyeEffect.h"
#include "game/night/NightGameAutoPlayer.h"
#include "game/night/NightGameManager.h"
#include "support/GameTest.h"

namespace afterhours {
namespace {

// Starts a run in a mode for the one who takes the console's nickname, and so has the console's button.
std::string StartForTheConsole(std::string_view mode) {
    // The name typed at the end has to equal the one put into the environment before the restart,
    // or the later taps on OpenConsole would find no button.
    return Format(R"(env AFTERHOURS_CONSOLE_NICKNAME "调试员"
restart
include common/menu.play
tap @OpenModePanel
tap @{0}
tap @CloseModePanel
tap @Start
type "调试员"
tap @ConfirmNickname
)",
                  mode);
}

// On the search day, with the console's button for the one who takes its nickname.
class SwitchesTest : public GameTest {
protected:
    void SetUp() override {
        Play(StartForTheConsole("FastMode") + R"(see scene SnackShopScene
tap @PreviousView
tap "买好了，出发"
see "10:00 正式开始"
tap @OpenConsole
tap @AidsTab)");
    }

    static Camera& World() { return *FindObject("Camera")->Get<Camera>(); }
};

TEST_F(SwitchesTest, EachSwitchTurnsItsAidOnAndOff) {
    ASSERT_TRUE(World().postPasses.empty());
    // Fisheye and CatEye each add a pass to the camera, which makes 2; the grid preview adds none
    // and is judged by its overlay flag.
    Play("tap @Fisheye\ntap @CatEye\ntap @GridPreview");
    EXPECT_TRUE(FindFirst<FisheyeEffect>()->IsEnabled());
    EXPECT_TRUE(FindFirst<CatEyeFisheye>()->IsEnabled());
    EXPECT_EQ(World().postPasses.size(), 2);
    EXPECT_TRUE(FindFirst<GridLayoutPreview>(Inactive::Include)->showOverlay);

    // The same three taps again must undo the first round completely.
    Play("tap @Fisheye\ntap @CatEye\ntap @GridPreview");
    EXPECT_TRUE(World().postPasses.empty());
    EXPECT_FALSE(FindFirst<GridLayoutPreview>(Inactive::Include)->showOverlay);
}

TEST_F(SwitchesTest, TheBrushPlantsOnlyWhileItIsOn) {
    const SceneObject& planted = *FindObject("PlantedTrees");
    Play("tap @CloseConsole\nhold 400,700 0.3");
    EXPECT_EQ(planted.ChildCount(), 0);

    Play("tap @OpenConsole\ntap @TreeBrush\ntap @CloseConsole");
    // Counted after the console has closed, so that nothing planted by those taps is credited to
    // the drag.
    const size_t before = planted.ChildCount();
    Play("drag 300,700 1500,700");
    EXPECT_GE(planted.ChildCount(), before + 3);
}

// At the first knock of an UltraFast night, with the console open on its aids.
class AutoPlaySwitchTest : public GameTest {
protected:
    void SetUp() override {
        Play(StartForTheConsole("UltraFastMode") + R"(see log "第 1 回合开始"
see @Door
tap @OpenConsole
tap @AidsTab
see "夜晚自动游玩 1 个")");
    }
};

TEST_F(AutoPlaySwitchTest, PlaysTheNightOnByItselfUntilSwitchedOff) {
    Play("tap @AutoPlay\ntap @CloseConsole\nsee log \"第 2 回合开始\"");
    EXPECT_TRUE(NightGameAutoPlayer::Instance->autoPlayEnabled);

    Play("tap @OpenConsole\ntap @AidsTab\ntap @AutoPlay\nsee log \"[AutoPlayer] 自动游玩已停止\"\ntap @CloseConsole");
    // Read only after the log confirms the stop, so a turn that began before the switch took
    // effect does not count.
    const int turn = NightGameManager::Instance->CurrentTurn();
    Play("wait 30");
    EXPECT_EQ(NightGameManager::Instance->CurrentTurn(), turn);
    EXPECT_FALSE(NightGameAutoPlayer::Instance->autoPlayEnabled);
}

}  // namespace
}  // namespace afterhours
