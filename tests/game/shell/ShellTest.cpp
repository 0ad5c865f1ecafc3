#include "engine/platform/Cursor.h"
#include "engine/platform/Device.h"
#include "engine/text/RichText.h"
#include "engine/ui/HitTest.h"
#include "game/run/MainUIManager.h"
#include "game/shell/GlobalSceneManager.h"
#include "game/shell/GlobalUIManager.h"
#include "game/shell/OpenLinkManager.h"
#include "game/shell/RichTextSpriteTagUtility.h"
#include "support/GameTest.h"
#include "support/StandInScenes.h"

namespace afterhours {
namespace {

class ShellTest : public GameTest {
protected:
    ShellTest() {
        UseEmptyScenes({"First", "Second", "GameEndScene"});
        Play("see log \"BootScene 启动完成\"");
        Enter("First");
    }

    void Settle() {
        player.Await("the transition to end", [this] { return !scenes.IsTransitioning(); });
        // A few frames more, for work that follows the end of the transition.
        player.Step(3);
    }

    void Enter(const std::string& sceneName, bool useLoadingScreen = false) {
        scenes.LoadBaseScene(
            sceneName, [this] { ++callbacks; }, useLoadingScreen);
        Settle();
    }

    GlobalSceneManager& scenes = *GlobalSceneManager::Instance;
    // Stands at 1 when a test begins, since the constructor has already entered the first scene.
    int callbacks = 0;
};

TEST_F(ShellTest, ASwapDropsTheOverlaysAndKeepsTheHud) {
    const Ref<MainUIManager> hud = MainUIManager::Instance;
    player.Allow("MainUIScene 已加载，忽略");
    scenes.LoadOverlayScene("MainUIScene");
    scenes.LoadSettings();
    // Entering the scene that is already current swaps nothing, so the settings stay open.
    Enter("First");
    EXPECT_EQ(LoadedScenes(), "First MainUIScene SettingsScene");
    Enter("Second", true);
    EXPECT_EQ(LoadedScenes(), "MainUIScene Second");
    // The reference is still alive, so the HUD was kept and not built anew.
    EXPECT_TRUE(hud);
}

TEST_F(ShellTest, TheMenuAndTheEndScreenStandAlone) {
    Enter("GameEndScene", true);
    EXPECT_EQ(LoadedScenes(), "GameEndScene");
    Enter("First");
    Enter("MainMenuScene");
    EXPECT_EQ(LoadedScenes(), "MainMenuScene UpdateNoticeScene");
    // One for the constructor and one for each of the three scenes entered here.
    EXPECT_EQ(callbacks, 4);
}

TEST_F(ShellTest, OverlappingRequestsForOneSceneShareOneLoad) {
    for (int tap = 0; tap < 2; ++tap) scenes.LoadSettings([this] { callbacks += scenes.IsSettingsLoaded(); });
    Settle();
    EXPECT_EQ(LoadedScenes(), "First MainUIScene SettingsScene");
    // Both requests are answered although they share a load, and each counts only if the scene is
    // there by then: 1 + 2 = 3.
    EXPECT_EQ(callbacks, 3);

    const Ref<Scene> old = Scenes::Find("SettingsScene");
    // Asked to go and to come back within one frame, the scene must be replaced by a new one, not
    // kept.
    scenes.UnloadSettings();
    scenes.LoadSettings();
    Settle();
    EXPECT_FALSE(old);
    EXPECT_TRUE(scenes.IsSettingsLoaded());
}

TEST_F(ShellTest, ThePointerIsHeldOffFromTheRequestToTheEndOfTheLoadingScreen) {
    const Vec2 homeButton = *Target::Named("ReturnToMenu").TapPoint();
    Time::SetScale(0);
    scenes.LoadBaseScene("Second", {}, true);
    int frames = 0;
    // The loading scene takes a moment to appear, so the first five frames are checked in any
    // case.
    for (; Scenes::Find("LoadingScene") || frames < 5; ++frames, player.Step()) {
        ASSERT_FALSE(TopHit(homeButton)->IsWithin(&MainUIManager::Instance->Owner())) << frames;
    }
    // 0.4 + 1 + 0.4 seconds make 108 frames, even with the game's time standing still.
    EXPECT_NEAR(frames, (0.4 + 1 + 0.4) * 60, 8);
}

TEST_F(ShellTest, OnlyTheLoadingScreenCallsBackUnderItsCover) {
    player.Allow("转场中，忽略请求: First");
    // With a loading screen the callback runs while the transition is still on, so its own request
    // is turned down. Without one it runs afterwards, and the request below goes through.
    scenes.LoadBaseScene(
        "Second", [this] { scenes.LoadBaseScene("First"); }, true);
    Settle();
    EXPECT_EQ(scenes.CurrentBaseScene(), "Second");
    scenes.LoadBaseScene("GameEndScene", [this] { scenes.LoadBaseScene("First"); });
    Settle();
    EXPECT_EQ(scenes.CurrentBaseScene(), "First");
}

TEST_F(ShellTest, ASceneThatCannotBeLoadedChangesNothing) {
    player.Allow("Broken");
    player.Allow("GameEndScene");
    Service<AssetLibrary>().Override("scenes/GameEndScene.yaml", "- {name: A, components: {NoSuchClass: {}}}");
    Enter("Broken");
    Enter("Broken", true);
    Enter("GameEndScene");
    // Only the constructor's load has called back; the three failures must not.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(LoadedScenes(), "First MainUIScene");
    Play("tap @Settings");
}

TEST_F(ShellTest, TheBlackoutStandsInForABrokenLoadingScreen) {
    player.Allow("LoadingScene");
    Service<AssetLibrary>().Override("scenes/LoadingScene.yaml", "- {name: A, components: {NoSuchClass: {}}}");
    Enter("Second", true);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(player.CountInLog("回退黑幕流程"), 1);
}

TEST_F(ShellTest, ABaseSceneUnloadedByOthersIsForgotten) {
    // Goes past the scene manager, which has to notice the loss by itself.
    Scenes::Unload("First");
    player.Step();
    EXPECT_EQ(scenes.CurrentBaseScene(), "");
}

TEST_F(ShellTest, TheCursorFollowsTheButtonsUnlessItIsLocked) {
    GlobalUIManager& ui = *GlobalUIManager::Instance;
    Play("hover @Settings");
    EXPECT_EQ(Cursor::Current()->Name(), "cursors/hover");
    // Setting a cursor also locks it, so moving off the button does not change it back.
    ui.SetCursor(CursorType::Drag);
    Play("hover 900,600");
    EXPECT_EQ(Cursor::Current()->Name(), "cursors/drag");
    ui.UnlockCursor();
    EXPECT_EQ(Cursor::Current()->Name(), "cursors/default");

    ui.SetGlobalInputBlocking(true);
    EXPECT_FALSE(player.TryTap(Target::Named("Settings")));
    ui.SetGlobalInputBlocking(false);
    Play("tap @Settings\n see scene SettingsScene");
}

TEST_F(ShellTest, TheHudCountsItsHidersAndRestartsItsNews) {
    MainUIManager& hud = *GlobalUIManager::Instance->GetSceneUIManager<MainUIManager>("MainUIScene");
    const Target bag = Target::Named("Hud/Bag");
    // A pop with nothing pushed must not count below zero, or the two pushes and one pop after it
    // would leave the bag visible.
    hud.PopHUDHide();
    hud.PushHUDHide();
    hud.PushHUDHide();
    hud.PopHUDHide();
    EXPECT_FALSE(bag.IsVisible());
    hud.PopHUDHide();
    EXPECT_TRUE(bag.IsVisible());

    for (const char* news : {"第一条", "第二条"}) {
        hud.ShowNotification(news);
        player.Wait(1.5f);
        EXPECT_TRUE(Target::Text(news).IsVisible());
    }
    // The second news has now been up for 2.1 seconds, and it was still there after 1.5. Had it
    // shared the first one's time, it would have gone earlier.
    player.Wait(0.6f);
    EXPECT_FALSE(Target::Text("第二条").IsVisible());
}

TEST_F(ShellTest, IconTagsAreKnownToTheLabels) {
    using namespace RichTextSpriteTagUtility;
    EXPECT_EQ(HungerTagSized(87.5f), "<size=87.5%><sprite name=\"hunger\"></size>");
    // Tags the label does not know would be left over as visible text.
    EXPECT_EQ(VisibleText(ThirstTag() + MoneyTagSized(160) + Of("money") + Of(" ", 160)), "");
}

TEST_F(ShellTest, ABlankLinkOpensNothing) {
    player.Allow("QQ群链接为空");
    // The address is a full-width space, which has to count as blank too.
    OpenLinkManager::OpenLink("　", "QQ群");
    OpenLinkManager::OpenLink("https://example.org/a", "B站主页");
    EXPECT_THAT(Device::OpenedUrls(), testing::ElementsAre("https://example.org/a"));
}

}  // namespace

}  // namespace afterhours
