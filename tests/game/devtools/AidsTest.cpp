/*
 * Tries the development aids on small scenes written inline, in an engine that knows their classes
 * and none other of the game. Pointer events are injected, and results are read from a label's
 * text, from the objects that the brush has planted or from pixels of a rendered frame. A change
 * shows only after a frame or a manual update, so one of these comes between a change and its
 * check. Screen positions count from the bottom left of a frame of 1920 by 1080, with its middle
 * at (960, 540).
 */
#include <set>

#include "engine/core/Service.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Classes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "game/Game.h"
#include "game/devtools/aids/GridLayoutPreview.h"
#include "game/devtools/aids/ObjectDebugger.h"
#include "game/devtools/images/CatEyeFisheye.h"
#include "game/devtools/images/FisheyeEffect.h"
#include "support/PixelTest.h"

namespace afterhours {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The engine with the aids and nothing else of the game.
class AidsTest : public PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        // Has to come before a scene is loaded, since the scenes name these classes as components.
        RegisterDevtoolClasses(Service<Classes>());
    }

    // Runs one frame per event, so that successive positions are handled one after another.
    void Point(InputEvent::Kind kind, Vec2 position) {
        Input::InjectPointer(kind, position);
        Step();
    }

    // A red square of 432 units in the middle of a blue world.
    void LoadWorldSeenThrough(std::string_view effect) {
        // The effect is put in as a further component of the camera; the other braces are doubled
        // to get through Format.
        LoadScene(Format(R"(
- {{name: Camera, components: {{Camera: {{backgroundColor: "#0000ff"}}, {0}}}}}
- {{name: Square, size: [4, 4], components: {{SpriteRenderer: {{color: "#ff0000"}}}}}})",
                         effect));
        Step();
    }
};

TEST_F(AidsTest, TheDebuggerReportsItsTargetAtItsOwnPace) {
    Calendar::SetNow(DateTime{2024, 5, 1, 20, 5, 9, 42});
    LoadScene(R"(
- {name: Box, at: [10, 20], size: [100, 50], components: {Image: {color: "#ff0000"}}}
- name: Report
  components: {Label: {}, ObjectDebugger: {targetObject: "@Box", debugText: "@", updateEveryFrame: false}})");
    // A reference, so it shows each new text of the label without another lookup.
    const std::string& report = Named<Label>("Report").text;
    RunFor(0.2f);
    // The box is centred on its position: its rectangle starts at minus half its size, and its
    // upper offset is (10 + 50, 20 + 25) = (60, 45). The 42 milliseconds are padded to .042.
    EXPECT_THAT(report, AllOf(HasSubstr("[20:05:09.042] Box 状态信息"), HasSubstr("<color=green>激活</color>"),
                              HasSubstr("  矩形: X:-50.00, Y:-25.00, W:100.00, H:50.00\n"),
                              HasSubstr("  偏移最大值: (60.00, 45.00)\n"),
                              HasSubstr("<color=#FF0000FF>R:1.000, G:0.000, B:0.000, A:1.000</color>")));

    std::set<std::string> reports;
    // The box moves in every frame, so each update gives a new text and the size of the set counts
    // the updates: about ten in 60 frames, not 60.
    for (int frame = 0; frame < 60; ++frame, Step()) {
        Named("Box").GetTransform().anchoredPosition.x += 1;
        reports.insert(report);
    }
    EXPECT_THAT(reports.size(), AllOf(testing::Ge(8), testing::Le(11)));

    Named<ObjectDebugger>("Report").ToggleLayoutInfo();
    // Makes the report at once instead of waiting for the next update that is due.
    Named<ObjectDebugger>("Report").ManualUpdate();
    EXPECT_THAT(report, AllOf(Not(HasSubstr("布局信息")), HasSubstr("对象信息")));
}

// A still target leaves the label alone, its time included, until something that the report tells has changed.
TEST_F(AidsTest, TheDebuggerRewritesItsLabelOnlyWhenTheReportChanges) {
    Calendar::SetNow(DateTime{2024, 5, 1, 20, 5, 9, 42});
    LoadScene(R"(
- {name: Box, size: [100, 50], components: {Image: {}}}
- name: Report
  components: {Label: {}, ObjectDebugger: {targetObject: "@Box", debugText: "@"}})");
    Step();
    const std::string& report = Named<Label>("Report").text;
    // A copy, to compare with the live text that the reference above follows.
    const std::string first = report;
    EXPECT_THAT(first, HasSubstr("[20:05:09.042] Box 状态信息"));

    // Only the clock moves on. The text must stay the same, so the time by itself does not count
    // as a change; the new colour does, and brings the new time along with it.
    Calendar::SetNow(DateTime{2024, 5, 1, 20, 5, 10, 0});
    RunFor(0.5f);
    EXPECT_EQ(report, first);
    Named<Image>("Box").color = Color::Red;
    Step();
    EXPECT_THAT(report, AllOf(HasSubstr("[20:05:10.000] Box 状态信息"), HasSubstr("R:1.000, G:0.000")));
}

TEST_F(AidsTest, TheGridPreviewShowsEmptyCellsUntilThereIsAChild) {
    LoadScene(R"(
- name: Screen
  components: {Canvas: {}}
  children:
    - name: Grid
      anchor: bottom-left
      size: [540, 300]
      components:
        GridLayout: {padding: [40, 0, 0, 0]}
        GridLayoutPreview: {targetGrid: "@", emptyFill: "#00ff00", occupiedFill: "#ff0000", paddingColor: "#0000ff"})");
    // The padding takes 40 of the width of 540, which leaves five cells of 100 in a row. The first
    // cell spans x 40 to 140 and y 200 to 300, so (90, 250) lies in it, (20, 150) in the padding,
    // (290, 150) in the eighth cell and (390, 150) in a ninth, which is not drawn.
    Shoot();
    EXPECT_THAT(At(90, 250), LooksLike(Color::Black));

    Named<GridLayoutPreview>("Grid").showOverlay = true;
    Shoot();
    EXPECT_THAT(At(20, 150), LooksLike(Color::Blue));
    EXPECT_THAT(At(290, 150), LooksLike(Color::Green)) << "the eighth cell";
    EXPECT_THAT(At(390, 150), LooksLike(Color::Black));

    // One real child ends the row of empty cells: its own cell is drawn as occupied and the second
    // is no longer drawn.
    SceneObject::Create("Cell", Named("Grid"));
    Shoot();
    EXPECT_THAT(At(90, 250), LooksLike(Color::Red));
    EXPECT_THAT(At(190, 250), LooksLike(Color::Black));
}

TEST_F(AidsTest, ThePointerGoesThroughTheClearCornersOfAPicture) {
    LoadScene(R"(
- name: Screen
  components: {Canvas: {}}
  children:
    - {name: Disc, size: [400, 400], components: {Image: {picture: ui/circle, catchesPointer: false}, ImageAlphaHitTest: {}}})");
    Step();
    EXPECT_TRUE(TopHit({960, 540}));
    // Still inside the square of the picture, but about 269 from its centre, where the circle
    // reaches only 200.
    EXPECT_FALSE(TopHit({960 + 190, 540 + 190}));
}

TEST_F(AidsTest, TheBrushSpacesItsTreesAndSortsTheLowerInFront) {
    AddAssetFile("templates/tree.yaml", "{name: Tree, scale: 2, components: {SpriteRenderer: {}}}");
    LoadScene(R"(
- {name: Camera, components: {Camera: {orthographicSize: 4}}}
- {name: Brush, components: {TreeBrush: {treePrefabs: [tree], densityPerStep: 0}}})");
    const auto at = [](Vec2 world) { return Camera::Main()->WorldToScreen(world); };
    // The stroke plants at its start, not at (0.9, -1.25), which is too close to the first tree,
    // and again at (0, 2). The move after the release plants nothing, while a new press does, even
    // on the spot of the last tree.
    Point(InputEvent::Kind::PointerDown, at({0, -1.25f}));
    Point(InputEvent::Kind::PointerMove, at({0.9f, -1.25f}));
    Point(InputEvent::Kind::PointerMove, at({0, 2}));
    Point(InputEvent::Kind::PointerUp, at({0, 2}));
    Point(InputEvent::Kind::PointerMove, at({3, 3}));
    Point(InputEvent::Kind::PointerDown, at({0, 2}));

    std::vector<int> orders;
    for (const SceneObject* tree : Named("Brush").Children()) {
        orders.push_back(tree->Get<SpriteRenderer>()->sortingOrder);
        EXPECT_NEAR(tree->GetTransform().scale.y, 2, 0.2f);
    }
    // The order is the height times -100: -1.25 gives 125 and 2 gives -200, so the lower tree is
    // drawn in front.
    EXPECT_THAT(orders, testing::ElementsAre(125, -200, -200));
}

// A panel over the world takes its own taps: the one that closes it, and a stroke that starts on it, plant nothing,
// and a stroke from the world skips the part of its way that runs over the panel.
TEST_F(AidsTest, TheBrushLeavesTheWorldUnderAWidgetAlone) {
    AddAssetFile("templates/tree.yaml", "{name: Tree, components: {SpriteRenderer: {}}}");
    LoadScene(R"(
- {name: Camera, components: {Camera: {orthographicSize: 4}}}
- {name: Brush, components: {TreeBrush: {treePrefabs: [tree], spacing: 0.5, randomFlipX: false}}}
- name: Console
  components: {Canvas: {}}
  children:
    - {name: Close, size: [400, 400], components: {Image: {}, Button: {}}})");
    Named<Button>("Close").onClick.Subscribe(&Named("Brush"), [] { Named("Console").SetActive(false); });
    const auto trees = [] {
        std::vector<float> xs;
        for (const SceneObject* tree : Named("Brush").Children()) xs.push_back(tree->GetTransform().Position().x);
        return xs;
    };
    const Vec2 onPanel{960, 540};
    // The pixel columns 200 and 1720 lie equally far from the middle at 960, so the world position
    // of the second is the negative of the first.
    const float left = Camera::Main()->ScreenToWorld({200, 540}).x;

    Point(InputEvent::Kind::PointerDown, onPanel);
    Point(InputEvent::Kind::PointerMove, {200, 540});
    Point(InputEvent::Kind::PointerUp, {200, 540});
    EXPECT_THAT(trees(), testing::IsEmpty()) << "a stroke from the panel";

    // Crosses the panel in two long moves. Trees stand at both ends and none at x = 0, where the
    // pointer was over the panel.
    Point(InputEvent::Kind::PointerDown, {200, 540});
    Point(InputEvent::Kind::PointerMove, onPanel);
    Point(InputEvent::Kind::PointerMove, {1720, 540});
    Point(InputEvent::Kind::PointerUp, {1720, 540});
    EXPECT_THAT(trees(), testing::ElementsAre(testing::FloatNear(left, 0.01f), testing::FloatNear(-left, 0.01f)));

    Point(InputEvent::Kind::PointerDown, onPanel);
    Point(InputEvent::Kind::PointerUp, onPanel);
    ASSERT_FALSE(Named("Console").IsActive());
    EXPECT_EQ(trees().size(), 2) << "the tap that closed the panel";
    // The same point as the tap before, which now reaches the world and plants at x = 0.
    Point(InputEvent::Kind::PointerDown, onPanel);
    EXPECT_THAT(trees(), testing::Contains(testing::FloatNear(0, 0.01f))) << "the world, once the panel is gone";
}

TEST_F(AidsTest, TheFisheyeSwellsTheMiddleWhileItIsEnabled) {
    LoadWorldSeenThrough("FisheyeEffect: {}");
    auto& fisheye = Named<FisheyeEffect>("Camera");
    const Vec4 intensity = Camera::Main()->postPasses.at(0)->GetVector("intensity");
    // The two differ by the ratio of the frame's sides: 0.0078 times 16/9 is about 0.0139.
    EXPECT_NEAR(intensity.z, 0.0139f, 0.00005f);
    EXPECT_NEAR(intensity.w, 0.0078f, 0.00005f);

    // The square reaches 216 pixels from the middle, so red at 280 means that it was widened. Only
    // the horizontal strength is raised, so 280 above the middle stays blue.
    fisheye.strengthX = 0.4f;
    Step();
    Shoot();
    EXPECT_THAT(At(960 + 280, 540), LooksLike(Color::Red));
    EXPECT_THAT(At(960 - 280, 540), LooksLike(Color::Red));
    EXPECT_THAT(At(960, 540 + 280), LooksLike(Color::Blue));

    fisheye.SetEnabled(false);
    Shoot();
    EXPECT_THAT(At(960 + 280, 540), LooksLike(Color::Blue));
}

TEST_F(AidsTest, TheCatEyeShowsASwollenSlitThatMayFollowThePointer) {
    LoadWorldSeenThrough("CatEyeFisheye: {strengthX: 0.4, followMouse: false}");
    // The pointer rests 410 above the middle, outside the slit, and is ignored at first. Once it
    // is followed, the slit moves there and the middle of the screen goes black.
    Point(InputEvent::Kind::PointerMove, {960, 950});
    Shoot();
    EXPECT_THAT(At(960 + 280, 540), LooksLike(Color::Red));
    EXPECT_THAT(At(960 + 600, 540), LooksLike(Color::Blue));
    EXPECT_THAT(At(960, 950), LooksLike(Color::Black));

    Named<CatEyeFisheye>("Camera").followMouse = true;
    Step();
    Shoot();
    EXPECT_THAT(At(960, 950), LooksLike(Color::Blue));
    EXPECT_THAT(At(960, 540), LooksLike(Color::Black));
}

}  // namespace
}  // namespace afterhours
