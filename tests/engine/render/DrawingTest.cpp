/*
 * Draws quads, sprites, images and shaders through the whole renderer and checks the pixels that
 * come out, or the statistics that tell what a frame cost. Fill, Draw and loaded scenes set up
 * what is to be seen, Shoot renders it into shot, and At reads a point of that shot in screen
 * units, 1920 by 1080 with y upwards. Paints hold plain pointers to pictures and materials, so
 * these must outlive the frames that draw them.
 */
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Damage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/PixelTest.h"

namespace afterhours {
namespace {

constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};

// Row 0 of the pixels is the top of the picture, while y on the screen and in texture coordinates
// runs upwards. A test that looks for the upper half of a picture must therefore read at the
// larger y.
Picture PictureOf(int size, const std::function<Pixel(int x, int y)>& pixelAt) {
    Pixels pixels(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) pixels.At(x, y) = pixelAt(x, y);
    }
    return Picture(std::make_shared<Surface>(std::move(pixels), false));
}

// Red and green above, blue and nothing below.
Picture Quarters() {
    return PictureOf(100, [](int x, int y) { return y < 50 ? (x < 50 ? Red : Green) : (x < 50 ? Blue : Pixel()); });
}

using Drawing = PixelTest;

TEST_F(Drawing, PicturesStandUprightAndBlendWithTheirTint) {
    const Picture quarters = Quarters();
    Fill(WholeScreen, {Color::White});
    Fill({{0, 0}, {400, 400}}, {Color::White, &quarters});
    Fill({{500, 0}, {400, 400}}, {{0.5f, 1, 1, 0.5f}, &quarters});
    Shoot();
    EXPECT_THAT(At(100, 300), LooksLike(Color::Red));
    EXPECT_THAT(At(300, 300), LooksLike(Color::Green));
    EXPECT_THAT(At(100, 100), LooksLike(Color::Blue));
    EXPECT_THAT(At(300, 100), LooksLike(Color::White));
    // The tint halves red to 0.5 and its alpha of 0.5 lets half the white through: 0.5 * 0.5 + 0.5
    // = 0.75 for red, and 0 + 0.5 for green and blue.
    EXPECT_THAT(At(600, 300), LooksLike(Color{0.75f, 0.5f, 0.5f}));
    EXPECT_EQ(quarters.AlphaAt({0.25f, 0.25f}), 1);
    EXPECT_EQ(quarters.AlphaAt({0.75f, 0.25f}), 0);
}

// The newer camera shows 2 * 5.4 units over 1080, so one unit is 100 wide and (10, 0) lies at
// (960, 540). C, centred at (11, 1), reaches from 910 to 1210 across, hence blue at 1200 and the
// background at 1220. The sorting layer counts before the order, which puts A over B, and the
// white quad lies over them all despite its -9, because the screen is drawn after the world.
TEST_F(Drawing, SpritesAreSortedAndSeenThroughTheNewestCameraUnderTheScreen) {
    Fill(Rect::Around({960, 540}, {20, 20}), {Color::White}, {Space::Screen, -9, -9});
    LoadScene(R"(
- {name: Old, at: [50, 50], components: {Camera: {}}}
- {name: New, at: [10, 0], components: {Camera: {orthographicSize: 5.4, backgroundColor: [0, 1, 1, 1]}}}
- {name: A, at: [10, 0], components: {SpriteRenderer: {size: [1, 1], color: [1, 0, 0, 1], sortingLayer: 1}}}
- {name: B, at: [10, 0], components: {SpriteRenderer: {size: [2, 2], color: [0, 1, 0, 1], sortingOrder: 5}}}
- {name: C, at: [11, 1], components: {SpriteRenderer: {size: [3, 3], color: [0, 0, 1, 1]}}}
- {name: Off, at: [10, 0], active: false, components: {SpriteRenderer: {size: [9, 9], sortingLayer: 2}}}
)");
    Shoot();
    EXPECT_THAT(At(960, 540), LooksLike(Color::White));
    EXPECT_THAT(At(1000, 540), LooksLike(Color::Red));
    EXPECT_THAT(At(1040, 540), LooksLike(Color::Green));
    EXPECT_THAT(At(1200, 780), LooksLike(Color::Blue));
    EXPECT_THAT(At(1220, 780), LooksLike(Color::Cyan));
    EXPECT_LT(Distance(Camera::Main()->ScreenToWorld({1060, 640}), {11, 1}), 1e-4f);

    Named("New").SetActive(false);
    EXPECT_EQ(Camera::Main(), &Named<Camera>("Old"));
}

// Stretched evenly, the frame's border of 10 out of 30 would be 200 wide here, and the point at
// 550 would be red. The third tile has only 30 units left and is cut, not squeezed: 225 lies 25
// into it and is still red, where a squeezed tile would be green.
TEST_F(Drawing, SlicesKeepTheirBordersTilesRepeatAndClipsNest) {
    Picture framed = PictureOf(30, [](int x, int y) { return std::min({x, y, 29 - x, 29 - y}) < 10 ? Red : Green; });
    framed.slice = {10, 10, 10, 10};
    const Picture quarters = Quarters();
    Draw([&](DrawList& list) {
        list.AddSliced({}, {{0, 0}, {600, 300}}, {Color::White, &framed});
        list.AddTiled({}, {{0, 400}, {230, 100}}, {Color::White, &quarters}, {100, 100});
        list.PushClip({{1000, 0}, {200, 200}});
        list.PushClip({{1100, 100}, {500, 500}});
        list.AddQuad(Affine::From({1150, 150}, 30, {1, 1}), Rect::Around({}, {900, 900}), {Color::White});
        list.PopClip();
        list.PopClip();
    });
    Shoot();
    EXPECT_THAT(At(595, 150), LooksLike(Color::Red));
    EXPECT_THAT(At(550, 150), LooksLike(Color::Green));
    EXPECT_THAT(At(175, 475), LooksLike(Color::Green));
    EXPECT_THAT(At(225, 475), LooksLike(Color::Red));
    EXPECT_THAT(At(235, 475), LooksLike(Color::Black));
    // The two clips share only the square from 1100 to 1200 each way, and the turned quad covers
    // all of it, so exactly that many pixels are white.
    EXPECT_EQ(std::ranges::count(shot.data, White), 100 * 100);
}

TEST_F(Drawing, AnImageShowsOnlyItsTextureWindow) {
    Picture quarters = Quarters();
    LoadScene(R"(
- name: Screen
  components: {Canvas: {}}
  children:
    - {name: TopRight, at: [-300, 0], size: [400, 400], components: {Image: {uv: [0.5, 0.5, 0.5, 0.5]}}}
    - {name: BottomLeft, at: [300, 0], size: [400, 400], components: {Image: {uv: [0, 0, 0.5, 0.5]}}})");
    Named<Image>("TopRight").picture = &quarters;
    Named<Image>("BottomLeft").picture = &quarters;
    Shoot();
    // The outer points lie 10 units inside the edges, so a window that is shifted or too large
    // would show another quarter there.
    for (const Vec2 offset : {Vec2{0, 0}, {-190, -190}, {190, 190}}) {
        EXPECT_THAT(At(660 + offset.x, 540 + offset.y), LooksLike(Color::Green)) << offset.x;
        EXPECT_THAT(At(1260 + offset.x, 540 + offset.y), LooksLike(Color::Blue)) << offset.x;
    }
}

// Almost nine stripes fall on each unit of width. Reading only one or two of them would give bands
// of black and white, so every column is checked for the average.
TEST_F(Drawing, AFinePatternShownSmallTurnsEvenGrey) {
    const Picture stripes = PictureOf(900, [](int x, int) { return x % 2 ? White : Pixel{0, 0, 0, 255}; });
    Fill({{0, 0}, {103, 103}}, {Color::White, &stripes});
    Shoot();
    for (float x = 0; x < 103; ++x) ASSERT_THAT(At(x, 50), LooksLike(Color::Gray)) << x;
}

TEST_F(Drawing, ALargePictureIsExactOnWholePixelsAndSmoothBetweenThem) {
    const Picture stripes = PictureOf(400, [](int x, int) { return x % 2 ? White : Pixel{0, 0, 0, 255}; });
    Fill({{0, 0}, {400, 400}}, {Color::White, &stripes});
    // Half a pixel aside, each pixel of the screen covers half a black stripe and half a white
    // one, which gives grey.
    Fill({{500.5f, 0}, {400, 400}}, {Color::White, &stripes});
    Shoot();
    for (int x = 0; x < 400; ++x) ASSERT_EQ(At(x + 0.5f, 200).r, x % 2 * 255) << x;
    EXPECT_THAT(At(700, 200), LooksLike(Color::Gray));
}

// The opaque blue hides the green beneath it, the clear quad shows nothing, and the one at -3000
// ends left of the screen. Of the dot only one cell in 10 by 10 has any colour, so it may cost a
// hundredth of the screen: 1 + 0.01 in all.
TEST_F(Drawing, WhatCannotBeSeenCostsNoFill) {
    const Picture dot = PictureOf(400, [](int x, int y) { return x / 40 == 5 && y / 40 == 5 ? Red : Pixel(); });
    Fill(WholeScreen, {Color::Green.WithAlpha(0.5f)});
    Fill(WholeScreen, {Color::Blue});
    Fill(WholeScreen, {Color::Clear});
    Fill({{-3000, 0}, ScreenSize}, {Color::Green});
    Fill(WholeScreen, {Color::White, &dot});
    Shoot();
    EXPECT_NEAR(GetRenderStatistics().screensFilled, 1.01f, 0.005f);
    EXPECT_THAT(At(1050, 490), LooksLike(Color::Red));
}

TEST_F(Drawing, SmallPicturesShareDrawCallsEvenWhenTheAtlasOverflows) {
    std::vector<std::unique_ptr<Picture>> pictures(100);
    Draw([&](DrawList& list) {
        for (int at = 0; at < 100; ++at) {
            list.AddQuad({}, {{at % 10 * 100.f, at / 10 * 100.f}, {100, 100}}, {Color::White, pictures[at].get()});
        }
    });
    for (std::uint8_t round = 0; round < 6; ++round) {
        // Even rounds replace every picture, odd ones only those with an even number. Picture 99
        // therefore keeps the colour of the last even round, which is what round / 2 * 2 gives: in
        // round 5 it still shows 4.
        for (std::uint8_t at = 0; at < 100; at += 1 + round % 2) {
            pictures[at] = std::make_unique<Picture>();
            pictures[at]->SetPixels(Pixels(150, 150, {at, round, 0, 255}), true);
        }
        Shoot();
        EXPECT_LE(GetRenderStatistics().drawCalls, round % 2 ? 100 : 2);
        EXPECT_EQ(At(0, 0), (Pixel{0, round, 0, 255}));
        EXPECT_EQ(At(999, 999), (Pixel{99, static_cast<std::uint8_t>(round / 2 * 2), 0, 255}));
    }
}

TEST_F(Drawing, TexturesGoWithTheirSceneOrWhenLongUnseen) {
    const auto backdrop = "- {name: Back, components: {SpriteRenderer: {picture: places/classroom}}}";
    // The statistics belong to the last frame drawn, so a new one is shot before the count is
    // read.
    const auto texturesHeld = [this] { return Shoot(), GetRenderStatistics().textures; };
    LoadScene(backdrop, "First");
    EXPECT_EQ(texturesHeld(), 1);
    Named("Back").SetActive(false);
    // A hidden picture keeps its texture at first, so that showing it again soon needs no new one;
    // half a minute unseen lets it go. Unloading the scene, below, does so within two frames.
    EXPECT_EQ(texturesHeld(), 1);
    RunFor(31);
    EXPECT_EQ(texturesHeld(), 0);

    LoadScene(backdrop, "Second");
    EXPECT_EQ(texturesHeld(), 1);
    Scenes::Unload("Second");
    Step(2);
    EXPECT_EQ(texturesHeld(), 0);
}

// Each replaced picture leaves a texture behind, which goes within a second; the count must follow both.
TEST_F(Drawing, TheCountOfTexturesFollowsPicturesThatAreReplaced) {
    Picture large, small;
    Fill(WholeScreen, {Color::White, &large});
    Fill({{0, 0}, {100, 100}}, {Color::White, &small});
    for (std::uint8_t round = 0; round < 4; ++round) {
        large.SetPixels(Pixels(400, 400, {round, 0, 0, 255}), true);
        small.SetPixels(Pixels(20, 20, {0, round, 0, 255}), true);
        Shoot();
        EXPECT_EQ(At(500, 500), (Pixel{round, 0, 0, 255}));
        EXPECT_EQ(At(50, 50), (Pixel{0, round, 0, 255}));
        RunFor(1.5f);
        Shoot();
        // Only the large picture counts. The small one has no texture of its own, and so the count
        // falls to 0 below once the large one is replaced by 20 by 20 pixels.
        EXPECT_EQ(GetRenderStatistics().textures, 1) << "round " << +round;
    }
    large.SetPixels(Pixels(20, 20, {9, 0, 0, 255}), true);
    RunFor(1.5f);
    Shoot();
    EXPECT_EQ(GetRenderStatistics().textures, 0);
}

TEST_F(Drawing, MaterialsKeepTheirOwnValuesAndABrokenShaderIsReported) {
    AddAssetFile("shaders/Test/Glow.frag",
                 "uniform vec4 _Glow; uniform float _Edge;"
                 "void main() { result = uv.y > _Edge ? _Glow : Sample(uv); }");
    AddAssetFile("shaders/Test/Broken.frag", "void main() { nonsense }");
    const auto first = Material::FromShader("Test/Glow");
    first->SetColor("_Glow", Color::Cyan);
    first->SetFloat("_Edge", 0.5f);
    // The copy takes over the glow and then gets an edge of its own, which must not reach back
    // into the first. At a height of 0.75 the first is past its edge of 0.5 and glows, while the
    // second is below 0.9 and shows the picture.
    const auto second = first->Copy();
    second->SetFloat("_Edge", 0.9f);
    const auto broken = Material::FromShader("Test/Broken");
    const Picture quarters = Quarters();
    Fill({{0, 0}, {100, 100}}, {Color::White, &quarters, first.get()});
    Fill({{100, 0}, {100, 100}}, {Color::White, &quarters, second.get()});
    Fill({{200, 0}, {100, 100}}, {Color::White, &quarters, broken.get()});
    Shoot();
    EXPECT_THAT(At(25, 75), LooksLike(Color::Cyan));
    EXPECT_THAT(At(125, 75), LooksLike(Color::Red));
    // A shader that does not compile leaves the picture drawn plainly, and the problem names the
    // shader.
    EXPECT_THAT(At(225, 75), LooksLike(Color::Red));
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("Test/Broken"));
    EXPECT_EQ(Material::FromShader("Test/Missing"), nullptr);
}

TEST_F(Drawing, AShaderThatReadsTheClockIsDrawnAnewAsItGoesOn) {
    AddAssetFile("shaders/Test/Clock.frag", "void main() { result = vec4(fract(shaderClock / 8.0), 0.0, 0.0, 1.0); }");
    const auto material = Material::FromShader("Test/Clock");
    const Picture quarters = Quarters();
    Fill({{0, 0}, {100, 100}}, {Color::White, &quarters, material.get()});
    Step();
    Shoot();
    const int before = At(50, 50).r;
    RunFor(2);
    Shoot();
    // Two seconds of the eight that fract takes to come round are a quarter of the full range.
    // Nothing else in the frame changes, so a renderer that took it for unchanged would show the
    // old red.
    EXPECT_NEAR(At(50, 50).r - before, 255 / 4, 3);
}

TEST_F(Drawing, EveryShippedShaderCompiles) {
    std::vector<std::unique_ptr<Material>> materials;
    for (const std::string& name : Assets::List("shaders", ".frag")) {
        // The vector may move its owning pointers as it grows, but the materials stay where they
        // are, so the plain pointers in the paints remain good.
        Fill({{0, 0}, {9, 9}}, {.material = materials.emplace_back(Material::FromShader(name)).get()});
    }
    Shoot();
    // Without this, an empty list of shaders would pass the test.
    EXPECT_FALSE(materials.empty());
    EXPECT_EQ(TakeProblems(), "");
}

TEST_F(Drawing, PostPassesChainOverTheWorldButNotTheScreen) {
    AddAssetFile("shaders/Test/Turn.frag", "void main() { result = Sample(uv).brga; }");
    const auto turn = Material::FromShader("Test/Turn");
    // Each pass moves red to green and green to blue, so red turns blue only if both run, one on
    // the result of the other. The null between them is passed over.
    SceneObject::Create("Camera").Add<Camera>().postPasses = {turn.get(), nullptr, turn.get()};
    Fill({{0, 0}, {9, 9}}, {Color::Red}, {Space::World});
    Fill({{0, 0}, {100, 100}}, {Color::Red});
    Shoot();
    EXPECT_THAT(At(1500, 900), LooksLike(Color::Blue));
    EXPECT_THAT(At(1500, 200), LooksLike(Color::Black));
    EXPECT_THAT(At(50, 50), LooksLike(Color::Red));
}

TEST_F(Drawing, ACaptureIsDrawnOnlyWhenShownAndOutlivesWhatItShows) {
    std::unique_ptr<Picture> capture;
    {
        const Picture quarters = Quarters();
        Sketch& sketch = Fill(WholeScreen, {Color::White, &quarters});
        capture = CaptureScreen();
        // The sketch goes now and its picture at the end of the block, both before the capture is
        // first drawn, so the capture must hold on to whatever it needs of them.
        DestroyNow(sketch);
    }
    EXPECT_EQ(GetRenderStatistics().framesDrawn, 0);
    // The capture is shown at half size: (200, 400) here is (400, 800) in what was captured, in
    // its red quarter. Above 540 the screen is black, as the sketch itself is gone.
    Fill({{0, 0}, ScreenSize / 2}, {Color::White, capture.get()});
    Shoot();
    EXPECT_THAT(At(200, 400), LooksLike(Color::Red));
    EXPECT_THAT(At(200, 100), LooksLike(Color::Blue));
    EXPECT_THAT(At(200, 900), LooksLike(Color::Black));
}

TEST_F(Drawing, TwoFramesDifferOnlyWithinTheirDamageWhichStaysSmall) {
    Display::SetResolution(480, 270, false);
    RandomGenerator random(7);
    const auto anyBox = [&] {
        return std::pair{Rect{ScreenSize * Vec2{random.Value(), random.Value()}, {150, 150}},
                         Color{random.Value(), random.Value(), random.Value(), 0.8f}};
    };
    std::vector<std::pair<Rect, Color>> boxes(60);
    std::ranges::generate(boxes, anyBox);
    Draw([&](DrawList& list) {
        for (const auto& [rect, color] : boxes) list.AddQuad({}, rect, {color});
    });
    const auto any = [&] { return boxes.begin() + random.Range(0, static_cast<int>(boxes.size())); };
    const Callback changes[] = {[&] { boxes.erase(any()); }, [&] { boxes.insert(any(), anyBox()); },
                                [&] { any()->first.min.x += 9; }, [&] { any()->second.a = 0.3f; },
                                [&] { std::iter_swap(any(), boxes.begin()); }};
    // The first five rounds make one change each, and the later ones also move a box, so that two
    // changes meet in one frame. The old list and screenshot must both be taken before the change,
    // or the damage would not belong to the two images compared.
    for (int round = 0; round < 10; ++round) {
        DrawList before, after;
        BuildFrame(before);
        const Pixels old = Screenshot();
        changes[round % 5]();
        if (round >= 5) changes[2]();
        BuildFrame(after);
        Shoot();

        const std::vector<Rect> damage = DamageBetween(before.GetContents(), after.GetContents()).value();
        int damaged = 0;
        for (int at = 0; at < std::ssize(shot.data); ++at) {
            // At 480 by 270 a pixel is 4 units wide, and rows count from the top: pixel 0 has its
            // centre at (2, 1078). The 4 by 4 box around the centre is the whole pixel, so one
            // that the damage only touches in part counts as damaged.
            const Vec2 point{at % shot.width * 4 + 2.f, ScreenSize.y - at / shot.width * 4 - 2};
            const auto reaches = [&](const Rect& part) { return part.Overlaps(Rect::Around(point, {4, 4})); };
            const bool isDamaged = std::ranges::any_of(damage, reaches);
            damaged += isDamaged;
            ASSERT_TRUE(isDamaged || old.data[at] == shot.data[at]) << "round " << round;
        }
        // Damage over the whole screen would pass the check above every time; this limit of an
        // eighth keeps it from being that wasteful.
        EXPECT_LT(damaged, std::ssize(shot.data) / 8) << "round " << round;
    }
}

}  // namespace
}  // namespace afterhours
