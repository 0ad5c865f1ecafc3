#include <SDL2/SDL.h>

#include <cmath>
#include <utility>

#include "engine/platform/Device.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Input.h"
#include "engine/platform/SystemEvents.h"
#include "engine/platform/Window.h"
#include "support/PixelTest.h"
#include "support/VirtualDisplay.h"

namespace afterhours {
namespace {

using HeadlessDisplay = PixelTest;

TEST_F(HeadlessDisplay, ThePictureKeepsItsShapeAndFitsTheDisplay) {
    options.displayWidth = 2400;
    Restart();
    EXPECT_EQ(Display::RenderSize(), (PixelSize{1920, 1080}));
    EXPECT_EQ(Display::Modes().back(), (DisplayMode{2400, 1080, 60}));

    Display::SetResolution(3840, 2160, false);
    EXPECT_EQ(Display::Size(), (PixelSize{1920, 1080}));

    Display::SetResolution(1280, 720, true);
    Shoot();
    EXPECT_TRUE(Display::IsFullScreen());
    EXPECT_EQ((PixelSize{shot.width, shot.height}), (PixelSize{1280, 720}));
}

// The application as a player runs it, on SDL's driver that shows nothing.
class Windowed : public PixelTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        options.headless = false;
        Restart();
        Display::SetResolution(640, 480, false);
        PumpSystemEvents();
    }

    void Send(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        PumpSystemEvents();
        Step();
    }
};

// The window was given its size before the first frame, so the frame after the first swap is drawn whole as well.
TEST_F(Windowed, AnUnchangedFrameIsNotDrawnAgain) {
    Paint paint{Color::Red};
    Draw([&](DrawList& list) { list.AddQuad({}, WholeScreen, paint); });
    Step(5);
    EXPECT_EQ(GetRenderStatistics().framesDrawn, 2);

    paint.color = Color::Blue;
    Step(5);
    EXPECT_EQ(GetRenderStatistics().framesDrawn, 3);

    AddAssetFile("shaders/Test/Pulse.frag", "void main() { result = tint * sin(shaderClock); }");
    const auto pulse = Material::FromShader("Test/Pulse");
    paint.material = pulse.get();
    Time::SetAmbientRate(0);
    Step(5);
    EXPECT_EQ(GetRenderStatistics().framesDrawn, 8);

    Time::SetAmbientRate(20);
    Step(30);
    EXPECT_EQ(GetRenderStatistics().framesDrawn, 18);
}

// A driver takes up a new size only at a swap, and what was drawn before it went into a buffer of the old size.
TEST_F(Windowed, ANewSizeIsDrawnWholeOnceMoreAfterItsFirstSwap) {
    const Paint paint{Color::Red};
    Draw([&](DrawList& list) { list.AddQuad({}, WholeScreen, paint); });
    Step(5);
    const auto before = GetRenderStatistics().framesDrawn;
    Display::SetResolution(800, 450, false);
    PumpSystemEvents();
    Step(5);
    EXPECT_EQ(GetRenderStatistics().framesDrawn, before + 2);
    Step(5);
    EXPECT_EQ(GetRenderStatistics().framesDrawn, before + 2);
}

// The system resizes the window whenever the player drags its edge, and the window may report its new size before
// the event that tells of it comes. The buffers keep the old size until a swap, so the kept frame is not shown then.
TEST_F(Windowed, ASizeThatNoEventHasToldOfNeedsAWholeFrame) {
    const Paint paint{Color::Red};
    Draw([&](DrawList& list) { list.AddQuad({}, WholeScreen, paint); });
    Step(5);
    const Window& window = Service<Window>();
    ASSERT_FALSE(window.NeedsRedraw());
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 800, 450);
    EXPECT_TRUE(window.NeedsRedraw());
    EXPECT_FALSE(window.KeepsLastFrame());
    Step(5);
    EXPECT_FALSE(window.NeedsRedraw());
}

TEST_F(Windowed, ASizeThatThePlayerDraggedStaysUntilAResolutionIsChosenAgain) {
    EXPECT_EQ(Display::SizeSetByPlayer(), std::nullopt);
    Service<Window>().ResizeAsPlayer({700, 400});
    PumpSystemEvents();
    EXPECT_EQ(Display::SizeSetByPlayer(), (PixelSize{700, 400}));
    Display::SetResolution(640, 480, false);
    EXPECT_EQ(Display::SizeSetByPlayer(), (PixelSize{700, 400}));

    Display::ForgetResolution();
    Display::SetResolution(640, 480, false);
    PumpSystemEvents();
    EXPECT_EQ(Display::SizeSetByPlayer(), std::nullopt);
    EXPECT_EQ(Display::Size(), (PixelSize{640, 480}));
    Service<Window>().ResizeAsPlayer({700, 400});
    Display::SetResolution(640, 480, true);
    EXPECT_EQ(Display::SizeSetByPlayer(), std::nullopt);
}

TEST_F(Windowed, PointersAreMeasuredFromInsideTheBarsAndBackIsEscape) {
    Send({{.motion = {.type = SDL_MOUSEMOTION, .x = 160, .y = 60}},
          {.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_AC_BACK}}},
          {.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_SPACE}}},
          {.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_UP}}}});
    EXPECT_LT(Distance(Input::PointerPosition(), {480, 1080}), 0.01f);
    EXPECT_TRUE(Input::WasPressed(Key::Escape) && Input::WasPressed(Key::Space) && Input::WasPressed(Key::UpArrow));

    Send({{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0, .y = 0.5f}},
          {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 99, .x = 1, .y = 0.5f}},
          {.tfinger = {.type = SDL_FINGERUP, .fingerId = 77}}});
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].finger, 1);
    EXPECT_LT(Distance(Input::Touches()[0].position, {1920, 540}), 0.01f);
}

TEST_F(Windowed, ComponentsHearOfFocusAndTheBackgroundWhereNoFrameIsRun) {
    struct Witness : Component {
        void OnApplicationPause(bool paused) override { heard += paused ? "paused " : "resumed "; }
        void OnApplicationFocus(bool focused) override { heard += focused ? "focused " : "unfocused "; }
        std::string heard;
    };
    const Witness& witness = SceneObject::Create("Witness").Add<Witness>();
    for (SDL_Event event :
         std::vector<SDL_Event>{{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
                                {.type = SDL_APP_WILLENTERBACKGROUND},
                                {.type = SDL_QUIT}}) {
        SDL_PushEvent(&event);
    }
    const std::uint64_t frame = Time::Frame();
    application->Run();
    EXPECT_EQ(witness.heard, "unfocused paused ");
    EXPECT_EQ(Time::Frame(), frame);
}

TEST_F(Windowed, RunKeepsToTheFrameRateUntilTheWindowIsClosed) {
    Display::SetTargetFrameRate(30);
    Draw([](DrawList&) {
        SDL_Event quit{.type = SDL_QUIT};
        if (Time::Frame() == 6) SDL_PushEvent(&quit);
    });
    const Uint64 start = SDL_GetTicks64();
    application->Run();
    EXPECT_GE(SDL_GetTicks64() - start, 200u);
    EXPECT_TRUE(Device::IsQuitRequested());
}

// Once the picture has stood still for a while, a frame comes only when the ambient clock steps, unless input comes
// first; whatever moves brings the frame rate back.
TEST_F(Windowed, AStillPictureWaitsForTheAmbientClockOrForInput) {
    Display::SetTargetFrameRate(60);
    Time::SetAmbientRate(0);
    Paint paint{Color::Red};
    Draw([&](DrawList& list) { list.AddQuad({}, WholeScreen, paint); });
    FramePacer pacer;
    const auto turn = [&] {
        application->TakeTurn(pacer);
        return Time::Delta(Clock::Real);
    };
    for (const Uint64 start = SDL_GetTicks64(); SDL_GetTicks64() - start < 400;) turn();
    EXPECT_GT(turn(), 0.07f);
    Time::SetAmbientRate(15);
    turn();
    const float toTheStep = turn();
    EXPECT_GT(toTheStep, 0.06f);
    EXPECT_LT(toTheStep, 0.078f);
    EXPECT_TRUE(Time::AmbientStepped());

    SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 10}};
    SDL_PushEvent(&motion);
    EXPECT_LT(turn(), 0.04f);
    EXPECT_FALSE(Input::Events().empty());

    float longest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        paint.color.g = static_cast<float>(frame) / 30;
        longest = std::max(longest, turn());
    }
    EXPECT_LT(longest, 0.04f);
}

// Where only the ambient clock changes the picture, a step needs no second look but every third; a step that changes
// anything else is looked after at once.
TEST_F(Windowed, AStepThatOnlyChangesWhatStepsChangeIsNotLookedAfterEachTime) {
    Display::SetTargetFrameRate(60);
    Time::SetAmbientRate(15);
    Paint sway{Color::Red};
    Paint line{Color::Blue};
    bool typeAtTheNextStep = false;
    Draw([&](DrawList& list) {
        sway.color.g = std::fmod(Time::Now(Clock::Ambient), 1.f);
        if (Time::AmbientStepped() && std::exchange(typeAtTheNextStep, false)) line.color.g = 1;
        list.AddQuad({}, {{0, 0}, {100, 100}}, sway);
        list.AddQuad({}, {{500, 500}, {300, 40}}, line);
    });
    FramePacer pacer;
    const auto turn = [&] {
        application->TakeTurn(pacer);
        return Time::Delta(Clock::Real);
    };
    for (const Uint64 start = SDL_GetTicks64(); SDL_GetTicks64() - start < 600;) turn();
    int quick = 0;
    for (int frame = 0; frame < 12; ++frame) quick += turn() < 0.04f;
    EXPECT_GE(quick, 2);
    EXPECT_LE(quick, 4);

    typeAtTheNextStep = true;
    while (typeAtTheNextStep) turn();
    EXPECT_LT(turn(), 0.04f);
}

// On an X server of its own, where the window keeps its last frame and only the parts that change are drawn again.
// The window is of the size given, with bars beside the picture where that is not 16:9.
class OnAVirtualDisplay : public PixelTest, public testing::WithParamInterface<PixelSize> {
protected:
    void SetUp() override {
        display.emplace(PixelSize{800, 450});
        options.headless = false;
        Restart();
        Service<Window>().ResizeAsPlayer(GetParam());
        PumpSystemEvents();
    }

    // Of the picture, which lies between the bars.
    int PixelsOff() {
        Shoot();
        int left = 0, top = 0;
        SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &left, &top);
        return display->PixelsOff(shot, left + (GetParam().width - shot.width) / 2,
                                  top + (GetParam().height - shot.height) / 2);
    }

    std::optional<VirtualDisplay> display;
};

INSTANTIATE_TEST_SUITE_P(Windows, OnAVirtualDisplay, testing::Values(PixelSize{640, 360}, PixelSize{700, 360}));

// A picture turns at every frame over and under others that stay; halfway, one of those under it fades a little.
TEST_P(OnAVirtualDisplay, WhatIsDrawnInPartsLooksAsIfTheWholeFrameWereDrawn) {
    Pixels shades(64, 64), disc(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            shades.At(x, y) = {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 160, 255};
            const auto alpha = static_cast<std::uint8_t>(255 * Clamp01(30 - Distance({x + 0.5f, y + 0.5f}, {32, 32})));
            disc.At(x, y) = {alpha, static_cast<std::uint8_t>(alpha * x / 64), static_cast<std::uint8_t>(alpha / 2),
                             alpha};
        }
    }
    const Picture backdrop(std::make_shared<Surface>(std::move(shades), true));
    const Picture glow(std::make_shared<Surface>(std::move(disc), false));
    Color fading = Color::White.WithAlpha(0.7f);
    Draw([&](DrawList& list) {
        list.AddQuad({}, WholeScreen, {Color::White, &backdrop});
        list.AddQuad({}, Rect::Around({600, 500}, {700, 700}), {fading, &glow});
        list.AddQuad({}, Rect::Around({900, 420}, {500, 500}), {Color::Yellow.WithAlpha(0.5f), &glow});
        list.AddQuad(Affine::From({655.3f, 471.9f}, 7, {1, 1}), Rect::Around({}, {333.3f, 217.9f}),
                     {Color::White.WithAlpha(0.8f), &backdrop});
        const float turn = 12 * std::sin(static_cast<float>(Time::Frame()) / 3);
        list.AddQuad(Affine::From({700, 500}, turn, {1, 1}), Rect::Around({}, {260, 260}), {Color::White, &glow});
        list.AddQuad({}, Rect::Around({820, 520}, {600, 300}), {Color::Cyan.WithAlpha(0.4f), &glow});
        list.AddQuad({}, WholeScreen, {Color{0.1f, 0.05f, 0.2f, 0.6f}});
    });
    Step(20);
    fading.a = 0.6f;
    Step(20);
    ASSERT_TRUE(Service<Window>().KeepsLastFrame());
    ASSERT_EQ(Service<Window>().Size(), GetParam());
    EXPECT_EQ(PixelsOff(), 0);
}

}  // namespace
}  // namespace afterhours
