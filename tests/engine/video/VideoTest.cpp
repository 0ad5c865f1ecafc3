/*
 * Encodes a short clip of three colours with a tone, plays it on a scene object and checks its
 * picture, clock, events and sound. SetUp hands the clip to the player and subscribes to four
 * signals that append to one shared string, so a single comparison proves both their order and
 * their number. Pixels come either from the player's own picture or from a screenshot of the
 * scene.
 */
#include "engine/audio/Audio.h"
#include "engine/render/Screen.h"
#include "engine/video/VideoPlayer.h"
#include "support/Encode.h"
#include "support/EngineTest.h"

namespace afterhours {
namespace {

// Half a second each of red, green and blue with a white top left corner, over a tone. Its size is no multiple of 16.
constexpr std::string_view Colors =
    "color=red:100x60:24:d=0.5[a]; color=lime:100x60:24:d=0.5[b]; color=blue:100x60:24:d=0.5[c];"
    "[a][b][c]concat=3,drawbox=0:0:8:8:white:fill[out0]; aevalsrc=0.2*sin(2*PI*441*t):d=1.5[out1]";

struct VideoTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        player = &SceneObject::Create("Screen").Add<VideoPlayer>();
        player->clip = &clip;
        player->onPrepared.Subscribe(player, [this] { events += "prepared "; });
        player->onStarted.Subscribe(player, [this] { events += "started "; });
        player->onEnded.Subscribe(player, [this] { events += "ended "; });
        player->onError.Subscribe(player, [this](const std::string& error) { events += error; });
    }

    // The channels that are lit, such as "r" or "rgb".
    std::string ColorAt(int x, int y) {
        const Pixel pixel = player->GetPicture().GetSurface()->Read()->At(x, y);
        const auto lit = [](int level, const char* name) -> std::string {
            // A level from 21 to 235 gives "?", so a blurred or half-mixed colour matches no plain
            // name: levels 250, 10 and 128 read as "r?".
            return level > 235 ? name : level > 20 ? "?" : "";
        };
        return lit(pixel.r, "r") + lit(pixel.g, "g") + lit(pixel.b, "b");
    }

    VideoClip clip{Encode(dataFolder.Path() / "colors.ogv", Colors,
                          "-pix_fmt yuv420p -c:v libtheora -q:v 9 -g 24 -c:a libvorbis")};
    Ref<VideoPlayer> player;
    std::string events;
};

TEST_F(VideoTest, ShowsEachFrameAtItsTimeAndKeepsTheLast) {
    // Scaled time stands still here, yet the clip must play through to its end.
    Time::SetScale(0);
    player->Prepare();
    EXPECT_FALSE(player->IsPrepared());
    Step();
    EXPECT_EQ(events, "prepared ");
    EXPECT_NEAR(player->Length(), 1.5f, 0.01f);

    player->Play();
    RunFor(0.45f);
    EXPECT_EQ(player->GetPicture().Size(), (Vec2{100, 60}));
    EXPECT_EQ(ColorAt(2, 2), "rgb");
    // The same column is red near the bottom, so the white corner above proves that the picture is
    // not upside down.
    EXPECT_EQ(ColorAt(2, 57), "r");
    RunFor(0.1f);
    // The last pixel of the picture, where padding to a multiple of 16 would show if the picture
    // were cut out wrongly.
    EXPECT_EQ(ColorAt(99, 59), "g");
    RunFor(2);
    EXPECT_EQ(events, "prepared started ended ");
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(ColorAt(50, 30), "b");
}

TEST_F(VideoTest, TheCameraPlanesLieBehindAndBeforeTheWorldWhereverTheCameraIs) {
    LoadScene(
        R"(- {name: View, at: [40, 9], components: {Camera: {}, SpriteRenderer: {size: [1, 1], color: "#0000ff"}}})");
    const auto isRed = [](int x, int y) { return Screenshot().At(x, y).r > 235; };
    player->Play();
    Step();
    EXPECT_TRUE(isRed(1800, 1000));
    // At the full height of 1080 the 100x60 picture is 1800 wide and leaves 60 on either side of
    // 1920, so x = 20 lies in a bar and x = 1800 in the picture.
    EXPECT_FALSE(isRed(20, 540)) << "a narrower video leaves bars";
    EXPECT_FALSE(isRed(960, 540));
    player->output = VideoOutput::CameraNearPlane;
    EXPECT_TRUE(isRed(960, 540));
    player->Stop();
    EXPECT_FALSE(isRed(1800, 1000));
}

TEST_F(VideoTest, LoopsAtItsSpeedPausesAndSeeksBackwards) {
    player->loop = true;
    player->speed = 2;
    player->Play();
    RunFor(2.1f);
    // At double speed 2.1 seconds cover 4.2 of the clip, which is two passes of 1.5 and 1.2 into
    // the third.
    EXPECT_EQ(events, "prepared started ended ended ");
    player->Pause();
    RunFor(1);
    EXPECT_NEAR(player->GetTime(), 1.2f, 0.05f);
    EXPECT_EQ(ColorAt(50, 30), "b");
    player->SetTime(0.7f);
    EXPECT_EQ(ColorAt(50, 30), "g");
    player->Play();
    Step(2);
    EXPECT_NEAR(player->GetTime(), 0.73f, 0.01f);
}

TEST_F(VideoTest, ItsSoundGoesThroughItsGroupAndEndsWithItsObject) {
    ASSERT_TRUE(Audio::OpenLoopback());
    player->group = AudioGroup::Music;
    Mixer::SetDecibels("MusicVolume", -6.02f);
    player->Play();
    Step();
    // The tone's peak of 0.2 is halved by -6.02 decibels.
    EXPECT_NEAR(std::ranges::max(Audio::RenderLoopback(0.3f)), 0.1f, 0.015f);
    Step();
    EXPECT_NEAR(player->GetTime(), 0.3f, 0.02f) << "the picture catches up with the sound";
    player->Owner().SetActive(false);
    EXPECT_NEAR(std::ranges::max(Audio::RenderLoopback(0.1f)), 0, 1e-6f);
}

TEST_F(VideoTest, WhatIsNoVideoRaisesAnError) {
    player->clip = nullptr;
    for (const char* path : {"video/missing.ogv", "sounds/click.ogg", "sounds"}) {
        player->path = path;
        player->Play();
        Step();
        // Emptied for the next path, so that an old error cannot pass for a new one.
        EXPECT_THAT(std::exchange(events, {}), testing::HasSubstr(path));
        EXPECT_FALSE(player->IsPlaying());
    }
}

}  // namespace
}  // namespace afterhours
