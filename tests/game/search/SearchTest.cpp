/*
 * Plays the search day as a player would, with scripted keys, taps and touches, and reads the
 * results from the game's singletons and scene objects. StartDay brings a test to the moment the
 * player can be controlled; the fixture calls it in SetUp, while the touch test calls it for a
 * player of its own. Tests place the player by setting a position and move the day by pushing the
 * clock, then let frames or a waiting script pass before they check what came of it.
 */
#include "engine/core/Json.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Transform.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemBase.h"
#include "game/run/GameFlowManager.h"
#include "game/search/GameTimeSystem.h"
#include "game/search/SearchGameManager.h"
#include "game/search/map/ActivityPoint.h"
#include "game/search/map/MapGenerator.h"
#include "game/search/map/ResourcePoint.h"
#include "game/search/missedbus/SearchTimeoutSettlementController.h"
#include "game/search/player/PlayerController2D.h"
#include "game/search/screen/VirtualJoystick.h"
#include "playtest/bots/SearchBot.h"
#include "support/GameTest.h"

namespace afterhours {
namespace {

using enum InputEvent::Kind;
using State = SearchGameManager::GameState;

SearchGameManager& Game() {
    return *SearchGameManager::Instance;
}

GameTimeSystem& DayClock() {
    return *GameTimeSystem::Instance;
}

Vec2 PlaceOf(ObjectOf object) {
    return object->GetTransform().Position();
}

// Returns only once the player can be controlled, so a test may send keys straight away.
void StartDay(Playtest& player) {
    player.Run("include common/start-search.play");
    DayClock().AdvanceTime(30);
    player.Await("the bus", [] { return Game().IsPlayerControllable(); });
}

struct SearchTest : GameTest {
    void SetUp() override { StartDay(player); }

    // Sets the position outright, without walking, and lets four frames pass so that the game can
    // react to the new place.
    void StandAt(Vec2 place) {
        Game().Player().GetTransform().SetPosition(place);
        player.Step(4);
    }

    ActivityPoint& StandAtActivity() {
        ActivityPoint& activity = *Game().ActivityPoints().at(0);
        StandAt(PlaceOf(activity));
        return activity;
    }

    // Needs a talk that is already open: it reads up to the choice, takes it, reads the rest and
    // returns once the dialogue scene is gone.
    void ReadTheTalk() {
        player.Read();
        player.Tap(Target::Tagged("Choice"));
        Play("read\nsee not scene DialogueScene");
    }
    // Takes a time of day, not a span: at 960, AdvanceTo(1000) adds 40 minutes. The target must
    // lie ahead, or the amount added would be negative.
    void AdvanceTo(float minutes) { DayClock().AdvanceTime(minutes - DayClock().CurrentMinutes()); }
};

TEST_F(SearchTest, EveryLayoutCanBeWalkedAndFinishedInTimeOnHard) {
    constexpr float DearestThreeActivities = 90 + 80 + 70;
    constexpr float MinutesLeftForSearching = 100;
    constexpr float BothInReach = 4.45f;
    ParkMap map;
    // The zone may still be inactive this early in the day, so inactive objects are included.
    const Vec2 entrance = PlaceOf(FindObject("Boarding", Inactive::Include));
    map.KeepReachableFrom(entrance);
    for (int seed = 1; seed <= 200; ++seed) {
        // The last round's activities are destroyed at once, so the new layout is not measured
        // against them.
        for (ActivityPoint* activity : Game().ActivityPoints()) DestroyNow(activity);
        player.Seed(seed);
        Game().GenerateMapAndActivitiesRandomly();

        const auto& points = FindFirst<MapGenerator>()->Points();
        ASSERT_EQ(points.size(), 36);
        for (const ResourcePoint* point : points) {
            ASSERT_TRUE(map.IsOpenAt(PlaceOf(point))) << seed << " " << point->ObjectName();
            for (const ActivityPoint* activity : Game().ActivityPoints())
                ASSERT_GT(Distance(PlaceOf(point), PlaceOf(activity)), BothInReach) << seed;
        }
        float steps = 0;
        Vec2 here = entrance;
        const auto walkTo = [&](Vec2 place) {
            // The exchange hands the old place to the route as its start and makes the new one the
            // start of the next leg, so the calls below form one round trip from the entrance.
            const auto route = map.Route(std::exchange(here, place), place, 0.9f);
            EXPECT_FALSE(route.empty()) << Format("seed {0}: no way to {1}", seed, place);
            // Counting starts at 1 because n points make n - 1 stretches; an empty route adds
            // nothing and has already failed the check above.
            for (size_t index = 1; index < route.size(); ++index) steps += Distance(route[index - 1], route[index]);
        };
        for (const ActivityPoint* activity : Game().ActivityPoints()) walkTo(PlaceOf(activity));
        walkTo(entrance);
        // Of the 420 minutes, 240 go to activities and 100 to searching, which leaves 80 for
        // walking: less than 400 units at a speed of 5.
        ASSERT_LT(steps / Game().Player().moveSpeed + DearestThreeActivities + MinutesLeftForSearching, 420) << seed;
    }
}

TEST_F(SearchTest, ALoadedSaveRebuildsTheSameMap) {
    // Something is searched first, so the save has to carry the progress and the items as well as
    // the layout.
    SearchBot(player).Search(2);
    GameFlowManager::Instance->PerformAutoSave();
    const std::string layout = Json::Compact(Game().CaptureSearchGameState());
    const int stacks = InventoryManager::Instance->ItemCount();

    Play("restart\ntap @CloseNotice");
    GameFlowManager::Instance->LoadGame(0);
    Play("see log \"初始化完成（从存档重建）\"\nwait 1");
    EXPECT_EQ(Json::Compact(Game().CaptureSearchGameState()), layout);
    EXPECT_EQ(InventoryManager::Instance->ItemCount(), stacks);
}

// One position is passed but no entries, and three activities come back: the result does not
// follow the list of positions.
TEST_F(SearchTest, WithoutEntriesARestoreTakesTheScenesOwnActivities) {
    EXPECT_EQ(RebuildActivityPointsAtPositions({}, {{"插秧", Vec2{}}}).size(), 3);
}

TEST_F(SearchTest, PressingAgainDuringAnActivityPaysForItOnce) {
    ActivityPoint& activity = StandAtActivity();
    const float before = DayClock().CurrentMinutes();
    Play("key E\nkey E\nwait 2\nkey E");
    ReadTheTalk();
    Play("wait 2");
    EXPECT_TRUE(activity.IsCompleted());
    EXPECT_FALSE(DayClock().isPaused);
    // The two waits of 2 seconds account for the few minutes on top. The tolerance allows 1 to 5
    // of them, so a second charge of more than 4 minutes would show.
    EXPECT_NEAR(DayClock().CurrentMinutes(), before + activity.CurrentActivityTimeCost() + 3, 2);
}

TEST_F(SearchTest, TheClockWaitsWhileTheSettingsAreOpen) {
    Play("tap @Settings\nsee scene SettingsScene");
    const float opened = DayClock().CurrentMinutes();
    Play("wait 20");
    // Compared exactly, since not even a fraction of a minute may pass in those 20 seconds.
    EXPECT_EQ(DayClock().CurrentMinutes(), opened);
    Play("tap @CloseSettings\nsee not scene SettingsScene\nwait 5");
    EXPECT_NEAR(DayClock().CurrentMinutes(), opened + 5, 0.5f);
    EXPECT_FALSE(DayClock().isPaused);
}

TEST_F(SearchTest, AnActivityThatRunsPastTheDeadlineDoesNotCountAndNothingStartsAfterwards) {
    ActivityPoint& activity = StandAtActivity();
    AdvanceTo(1000);
    Play("key E");
    ReadTheTalk();
    EXPECT_EQ(Game().State(), State::DeadlineReached);
    EXPECT_FALSE(activity.IsCompleted());
    EXPECT_FALSE(Game().Player().canMove);
    EXPECT_TRUE(DayClock().isPaused);

    // Calls the activity directly, past the keys and the player's lock, so the activity itself has
    // to refuse.
    activity.Interact();
    EXPECT_FALSE(GameFlowManager::Instance->InOverlayDialogue());
    Play("see not scene SearchGameScene");
}

TEST_F(SearchTest, AtTheDeadlineOnlyTheOpenZoneSavesTheLoot) {
    SearchBot(player).Search(5);
    const int stacks = InventoryManager::Instance->ItemCount();
    // Without loot the comparison at the end would hold even if everything were lost.
    ASSERT_GT(stacks, 0);
    // Has to come before the zone is looked up, as FindObject is not told to include inactive
    // objects here.
    Game().Debug_CompleteAll();
    StandAt(PlaceOf(FindObject("Boarding")));
    AdvanceTo(1020);
    Play("see \"安全撤离成功\"\nsee not scene SearchGameScene");
    EXPECT_EQ(InventoryManager::Instance->ItemCount(), stacks);
}

TEST_F(SearchTest, WalkingOnThroughTheGateToTheBusStillBoards) {
    Game().Debug_CompleteAll();
    // After 0.7 seconds of walking the prompt must still be there, or the key would board nothing.
    Play("key S 0.7\nsee \"按 [E] 乘坐大巴\"\nkey E\nsee \"安全撤离成功\"");
}

TEST_F(SearchTest, LettingGoLosesTheProgressAndASpentPointMasksNoOther) {
    const auto& points = FindFirst<MapGenerator>()->Points();
    std::vector<ResourcePoint*> loot;
    std::ranges::copy_if(points, std::back_inserter(loot), std::not_fn(&ResourcePoint::IsNodeGraphPoint));
    // Seen from {0, 2}, the first point is half a unit away and the second a whole one, so both
    // compete for the same key.
    loot[0]->GetTransform().SetPosition({0.5f, 2});
    loot[1]->GetTransform().SetPosition({-1, 2});
    StandAt({0, 2});
    // A search takes between 1.9 and 2.1 seconds of holding. Two holds of 1.9 would be plenty if
    // progress were kept, yet the point is still unsearched.
    Play("key E 1.9\nkey E 1.9");
    EXPECT_TRUE(loot[0]->CanSearch());
    Play("key E 2.1");
    EXPECT_FALSE(loot[0]->CanSearch());
    EXPECT_TRUE(loot[1]->CanSearch());
    // The nearer point is spent by now, so the same key has to reach the farther one.
    Play("key E 2.1");
    EXPECT_FALSE(loot[1]->CanSearch());
}

// A point in front of the player is drawn over them, so it must stay below their chin.
TEST_F(SearchTest, NoPointHidesTheFaceOfAPlayerJustBehindIt) {
    constexpr float ChinHeight = 0.47f;  // Of the figure's picture, from its lower edge.
    constexpr float JustBehind = 0.3f;
    const auto& figure = *Game().Player().Owner().FindChild("Figure")->Get<SpriteRenderer>();
    for (ResourcePoint* point : FindFirst<MapGenerator>()->Points()) {
        StandAt(PlaceOf(point) + Vec2{0, JustBehind});
        const Rect body = figure.WorldBounds();
        const Rect marker = point->Get<SpriteRenderer>()->WorldBounds();
        // With a figure 2 units high standing on 0, the marker's top must stay below 0.94.
        EXPECT_LT(marker.Max().y, body.min.y + body.size.y * ChinHeight) << point->ObjectName();
    }
}

TEST_F(SearchTest, FoodHastensThePlayerForAWhile) {
    InventoryManager& bag = *InventoryManager::Instance;
    bag.Give(Assets::FindTemplate("items/泡面")->Get<ItemBase>());
    ASSERT_TRUE(Game().Player().TryUseItem(bag.Items().at(0)));
    // The bonus of 0.75 is down to half after 10 seconds and gone after 20; the last value shows
    // that the speed does not sink below 5.
    for (const float speed : {5.75f, 5.375f, 5.f, 5.f}) {
        EXPECT_NEAR(Game().Player().CurrentMoveSpeed(), speed, 0.01f);
        player.Wait(10);
    }
}

TEST_F(SearchTest, TheCameraGlidesWithoutJudder) {
    StandAt({-40, 2});
    Input::InjectKey(Key::D, true);
    // Gives the camera time to catch up, so that only its steady motion is measured.
    player.Wait(2);
    const FollowCamera* camera = FindFirst<FollowCamera>();
    for (int frame = 0; frame < 60; ++frame) {
        const float before = PlaceOf(camera).x;
        player.Step();
        ASSERT_NEAR(PlaceOf(camera).x - before, 5.f / 60, 0.001f);
    }
}

TEST_F(SearchTest, ThePreviewOfTheChaseLeavesTheSceneAsItWas) {
    auto& chase = *FindFirst<SearchTimeoutSettlementController>();
    // 11.25 is half the height of a 16:9 view that is 40 units wide.
    EXPECT_FLOAT_EQ(chase.FramingSize({40, 6}), 4 + 11.25f);
    const Vec2 bus = PlaceOf(FindObject("Bus"));
    const Vec2 place = PlaceOf(Game().Player());
    chase.DebugPlayGameEnd();
    player.Await("the chase to end", [&] { return !chase.IsPlaying(); });
    EXPECT_LT(Distance(PlaceOf(FindObject("Bus")), bus) + Distance(PlaceOf(Game().Player()), place), 0.01f);
    EXPECT_TRUE(Game().IsPlayerControllable());
}

TEST(SearchTouchTest, ThumbsOnTheControlsAreNoPinchAndTheStickKeepsItsFinger) {
    Playtest player({.android = true});
    StartDay(player);
    const FollowCamera& camera = *FindFirst<FollowCamera>();
    const float size = camera.lensSize;
    const Vec2 stick = PlaceOf(VirtualJoystick::Instance);
    // Frames pass after each event, so no two of them fall together.
    const auto touch = [&](InputEvent::Kind kind, Vec2 position, int finger) {
        Input::InjectPointer(kind, position, finger);
        player.Step(20);
    };
    touch(PointerDown, stick, 0);
    touch(PointerDown, {900, 600}, 1);
    // The stick's finger moves far from finger 1, which would zoom if the two counted as a pinch.
    // The pull of 600 still gives a direction of length 1.
    touch(PointerMove, stick + Vec2{0, 600}, 0);
    touch(PointerDown, stick + Vec2{100, 0}, 2);
    touch(PointerUp, stick, 2);
    EXPECT_EQ(VirtualJoystick::Instance->Direction(), (Vec2{0, 1}));
    EXPECT_EQ(camera.lensSize, size);

    touch(PointerDown, {1000, 600}, 2);
    // Fingers 1 and 2 are both off the stick: their gap grows from 100 to 300, and the view
    // shrinks by about 2.
    touch(PointerMove, {1200, 600}, 2);
    EXPECT_NEAR(camera.lensSize, size - 2, 0.2f);
    touch(PointerUp, stick, 0);
    EXPECT_EQ(VirtualJoystick::Instance->Direction(), Vec2{});
}

}  // namespace
}  // namespace afterhours
