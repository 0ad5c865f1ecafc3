/*
 * Loads small canvases from text, lets the layout groups run, and compares where the children end
 * up, what gets drawn and what a point hits. Positions are checked as one string of rounded
 * numbers, so a failed case shows the whole arrangement. The table tests reuse the names Box and
 * Screen, and so destroy one scene before loading the next. Where a change takes effect only with
 * a frame, a Step or RebuildLayout comes between the change and the check.
 */
#include "ScreenTest.h"
#include "engine/render/Screen.h"

namespace afterhours {
namespace {

class LayoutTest : public ScreenTest {
protected:
    // "left top width height" of each active child, from the parent's top left.
    static std::string Places(std::string_view parent) {
        std::string places;
        for (const SceneObject* child : Named(parent).Children()) {
            if (!child->IsActive()) continue;
            const Rect bounds = child->GetTransform().WorldBounds();
            // World y grows upwards, so the top left is at {0, 1}, and the y offset is negated
            // below to count downwards.
            const Vec2 corner = bounds.PointAt({0, 1}) - BoundsOf(parent).PointAt({0, 1});
            places += Format("[{0} {1} {2} {3}]", RoundToInt(corner.x), RoundToInt(-corner.y),
                             RoundToInt(bounds.size.x), RoundToInt(bounds.size.y));
        }
        return places;
    }
};

// B's flexible width of 2 decides two cases: with controlWidth it takes all that A leaves, 300 -
// 40 = 260, and with expandWidth the 300 is split 1:2. Centred vertically, 20 + 10 + 30 = 60
// leaves 40, so A starts at 20. Two grid cells of 145 and the spacing fill the 300 exactly; at 146
// they need 302, so the grid falls back to one column, centred at (300 - 146) / 2 = 77.
TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
    const std::pair<std::string, std::string> cases[] = {
        {"HorizontalLayout: {spacing: 10, padding: [5, 7, 0, 0]}", "[5 7 40 20][55 7 60 30]"},
        {"HorizontalLayout: {align: BottomRight}", "[200 80 40 20][240 70 60 30]"},
        {"HorizontalLayout: {controlWidth: true}", "[0 0 40 20][40 0 260 30]"},
        {"HorizontalLayout: {expandWidth: true, expandHeight: true}", "[0 0 100 100][100 0 200 100]"},
        {"VerticalLayout: {align: Center, spacing: 10}", "[130 20 40 20][120 50 60 30]"},
        {"GridLayout: {cellSize: [145, 40], spacing: 10}", "[0 0 145 40][155 0 145 40]"},
        {"GridLayout: {cellSize: [146, 40], spacing: 10, align: Top}", "[77 0 146 40][77 50 146 40]"},
    };
    for (const auto& [group, places] : cases) {
        // Hidden is larger than the Box, so counting it would push the other two out of place.
        Show("\n    - name: Box\n      size: [300, 100]\n      components: {" + group + R"(}
      children:
        - {name: A, size: [40, 20], pivot: [0, 0]}
        - {name: Hidden, size: [500, 500], active: false}
        - {name: B, size: [60, 30], components: {LayoutElement: {flexible: [2, -1]}}})");
        EXPECT_EQ(Places("Box"), places) << group;
        DestroyNow(Named("Screen"));
    }
}

// Two characters of 40 plus padding make 80 + 20 = 100 wide; a line of 50, padding 20 and the
// Tail's 30 make 100 high. Seven characters exceed the maximum of 200 and wrap to two lines,
// giving 220 by 100 + 20 + 30 = 150. Without the Tail, 120 remains.
TEST_F(LayoutTest, AChangeDeepInsideReachesTheOutermostFitter) {
    Show(R"(
    - name: Bubble
      components: {VerticalLayout: {controlWidth: true, controlHeight: true}, SizeFitter: {width: true, height: true}}
      children:
        - name: Row
          components: {HorizontalLayout: {padding: 10, controlWidth: true, controlHeight: true}}
          children: [{name: Words, components: {Label: {text: 一二, size: 40}, LayoutElement: {maxSize: [200, -1]}}}]
        - {name: Tail, size: [20, 30]})");
    EXPECT_EQ(BoundsOf("Bubble").size, (Vec2{100, 100}));
    Named<Label>("Words").text = "一二三四五六七";
    RebuildLayout(Named("Bubble"));
    EXPECT_EQ(BoundsOf("Bubble").size, (Vec2{220, 150}));
    Destroy(Named("Tail"));
    Step();
    EXPECT_EQ(BoundsOf("Bubble").size, (Vec2{220, 120}));
}

// Inner is drawn at 0.5 * 0.5 * 128/255, about 0.125. Free keeps its own 0.9, though it lies
// inside both groups.
TEST_F(LayoutTest, NestedGroupsMultiplyTheirAlphaUnlessOneIgnoresItsParents) {
    Show(R"(
    - name: Outer
      components: {CanvasGroup: {alpha: 0.5}}
      children:
        - name: Inner
          size: [100, 100]
          components: {CanvasGroup: {alpha: 0.5}, Image: {color: "#FFFFFF80"}}
          children:
            - {name: Free, size: [50, 50], components: {CanvasGroup: {alpha: 0.9, ignoreParentGroups: true}, Image: {}}})");
    DrawList list;
    BuildFrame(list);
    std::vector<float> alphas;
    for (const auto& shape : list.GetContents().shapes) alphas.push_back(shape.color.a);
    ASSERT_EQ(alphas.size(), 2u);
    EXPECT_NEAR(alphas[0], 0.125f, 0.002f);
    EXPECT_NEAR(alphas[1], 0.9f, 1e-4f);
}

TEST_F(LayoutTest, WhatIsDyingIsNeitherLaidOutNorHitNorCounted) {
    Show(R"(
    - name: Box
      size: [300, 100]
      components: {HorizontalLayout: {}}
      children: [{name: A, size: [40, 20], components: {Image: {}}}, {name: B, size: [60, 30], components: {Image: {}}}])");
    const Vec2 onA = At("A");
    ASSERT_EQ(TopHit(onA), &Named("A"));
    // No Step follows, so A is still waiting for its end during the checks below. B moves to the
    // corner and covers A's old centre, 20 right and 10 down.
    Destroy(Named("A"));
    RebuildLayout(Named("Box"));
    EXPECT_EQ(Places("Box"), "[0 0 60 30]");
    EXPECT_EQ(TopHit(onA), &Named("B"));
    EXPECT_EQ(Named("Box").ChildCount(), 1);
}

TEST_F(LayoutTest, AChildMayBeMovedUntilTheLayoutChanges) {
    Show("\n    - {name: Box, components: {VerticalLayout: {}}, children: [{name: A, size: [10, 10]}]}");
    // The shift survives a frame because nothing the layout depends on has changed; the new
    // padding then lays the child out again and takes the 7 away.
    Named("A").GetTransform().anchoredPosition.x += 7;
    Step();
    EXPECT_EQ(Places("Box"), "[7 0 10 10]");
    Named<VerticalLayout>("Box").padding.top = 3;
    Step();
    EXPECT_EQ(Places("Box"), "[0 3 10 10]");
}

// The Box is 200 by 100. Clockwise 0.625 is two whole quarters of 5000 and half of a third, 12500.
// The circle keeps its aspect as a 100 by 100 square, and the area is that of the square, not of
// the disc.
TEST_F(LayoutTest, ImagesCoverOnlyTheirFilledVisiblePart) {
    const std::pair<std::string, float> cases[] = {
        {"Image: {}", 20000},
        {"Image: {fillAmount: 0.3, fill: Downward}", 6000},
        {"Image: {fillAmount: 0.625, fill: Clockwise}", 12500},
        {"Image: {picture: ui/circle, keepAspect: true}", 10000},
        {"Image: {}, CanvasGroup: {alpha: 0}", 0},
    };
    for (const auto& [components, expected] : cases) {
        Show("\n    - {name: Box, size: [200, 100], components: {" + components + "}}");
        DrawList list;
        BuildFrame(list);
        float area = 0;
        for (const auto& shape : list.GetContents().shapes) {
            const auto corners = list.GetContents().VerticesOf(shape);
            // Cuts the shape into a fan of triangles around its first corner. The determinant of
            // two edges is twice a triangle's area, signed by its winding, hence the abs and the
            // halving.
            for (std::size_t i = 2; i < corners.size(); ++i) {
                const Vec2 first = corners[0].position;
                area +=
                    std::abs(Affine{corners[i - 1].position - first, corners[i].position - first, {}}.Determinant()) /
                    2;
            }
        }
        EXPECT_NEAR(area, expected, 1) << components;
        DestroyNow(Named("Screen"));
    }
}

}  // namespace

}  // namespace afterhours
