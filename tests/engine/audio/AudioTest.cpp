/*
 * Plays a one-second tone through an AudioSource and judges the sound by the samples rendered and
 * by the frames that pass until the source stops. The fixtures share Listen, which renders one
 * frame of sound and then steps the game, so that both move on together. The timing tests run once
 * with the loopback opened and once without it, and expect the same numbers. The tests that
 * measure loudness need it open, since they read what was rendered.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "support/Encode.h"
#include "support/EngineTest.h"

namespace afterhours {
namespace {

constexpr float ToneLevel = 0.2f;

// A source with one second of a 441 Hz tone.
struct AudioTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        source = &SceneObject::Create("Speaker").Add<AudioSource>();
        source->clip = &tone;
    }

    // Lets time pass and gives the left channel.
    std::vector<float> Listen(float seconds) {
        std::vector<float> left;
        // Rounding gives whole frames: 0.05 seconds at 60 frames a second makes three rounds.
        for (int frame = RoundToInt(seconds / FrameTime); frame > 0; --frame) {
            const std::vector<float> stereo = Audio::RenderLoopback(FrameTime);
            // The samples of the two channels alternate, so every second one belongs to the left.
            for (size_t index = 0; index < stereo.size(); index += 2) left.push_back(stereo[index]);
            Step();
        }
        return left;
    }

    // The peak as a multiple of the tone's, once the changes made before have settled.
    float Level() {
        Listen(0.05f);
        // At 441 Hz the 0.05 seconds hold about 22 periods, enough for the peak to be met.
        return std::ranges::max(Listen(0.05f)) / ToneLevel;
    }

    AudioClip tone{Encode(dataFolder.Path() / "tone.ogg", "aevalsrc=0.2*sin(2*PI*441*t):d=1", "-c:a libvorbis -q:a 8")};
    Ref<AudioSource> source;
};

struct HeardAudioTest : AudioTest {
    void SetUp() override {
        AudioTest::SetUp();
        ASSERT_TRUE(Audio::OpenLoopback());
    }
};

// The game must not be able to tell whether there is a device.
struct AudioTimingTest : AudioTest, testing::WithParamInterface<bool> {
    void SetUp() override {
        AudioTest::SetUp();
        ASSERT_TRUE(!GetParam() || Audio::OpenLoopback());
    }

    float TimeUntilSilent() {
        int frames = 0;
        // The limit of 600 frames turns a source that does not stop into a failed expectation
        // instead of an endless loop.
        for (; source->IsPlaying() && frames < 600; ++frames) Listen(FrameTime);
        return static_cast<float>(frames) * FrameTime;
    }
};

INSTANTIATE_TEST_SUITE_P(Device, AudioTimingTest, testing::Bool());

TEST_P(AudioTimingTest, ASourcePlaysForItsClipsLengthOverItsPitchOnRealTime) {
    // With game time standing still, only a source that runs on real time can come to its end.
    Time::SetScale(0);
    source->Play();
    EXPECT_NEAR(TimeUntilSilent(), 1, 0.04f);
    EXPECT_EQ(source->GetTime(), 0);

    source->SetTime(0.75f);
    source->Play();
    EXPECT_NEAR(TimeUntilSilent(), 0.25f, 0.04f);

    // One second at pitch 2 takes half a second, and IsPlaying counts a one-shot as well as the
    // main clip.
    source->pitch = 2;
    source->PlayOneShot(&tone);
    EXPECT_NEAR(TimeUntilSilent(), 0.5f, 0.04f);
}

// The frame loop keeps its pace through a fade, which it may not see on the screen.
TEST_P(AudioTimingTest, AChangeOfVolumeOrPauseIsToldForItsFrame) {
    // Starting to play is a change too, so two frames pass before the quiet state is checked.
    source->Play();
    Step(2);
    EXPECT_FALSE(Audio::ChangedThisFrame());
    source->volume = 0.5f;
    Step();
    EXPECT_TRUE(Audio::ChangedThisFrame());
    Step();
    EXPECT_FALSE(Audio::ChangedThisFrame());
    source->Pause();
    Step();
    EXPECT_TRUE(Audio::ChangedThisFrame());
}

TEST_P(AudioTimingTest, PausingAndSuspendingHoldThePlace) {
    source->Play();
    Listen(0.6f);
    source->Pause();
    Listen(2);
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    // A suspended source still counts as playing, unlike a paused one, but its place stays at 0.6,
    // which leaves 0.4 seconds for the end.
    Audio::SetSuspended(true);
    Listen(2);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 0.6f, 0.02f);
    Audio::SetSuspended(false);
    EXPECT_NEAR(TimeUntilSilent(), 0.4f, 0.04f);
}

TEST_P(AudioTimingTest, ALoopEndsWithThePassInWhichItIsSwitchedOff) {
    source->loop = true;
    source->Play();
    // After 2.3 seconds the third pass has reached 0.3, so 0.7 seconds remain once looping is off.
    Listen(2.3f);
    EXPECT_NEAR(source->GetTime(), 0.3f, 0.02f);
    source->loop = false;
    EXPECT_NEAR(TimeUntilSilent(), 0.7f, 0.04f);
}

TEST_F(HeardAudioTest, TheGainsOfSourceGroupAndMasterMultiply) {
    source->group = AudioGroup::Music;
    source->loop = true;
    source->Play();
    EXPECT_NEAR(Level(), 1, 0.03f);
    // -6.02 decibels halve the level, so source, group and master give 0.5 * 0.5 * 0.5 = 0.125.
    // The silenced SFX group does not count until the source moves to it.
    source->volume = 0.5f;
    Mixer::SetDecibels("MusicVolume", -6.02f);
    Mixer::SetDecibels("MasterVolume", -6.02f);
    Mixer::SetDecibels("SFXVolume", Mixer::SilentDecibels);
    EXPECT_NEAR(Level(), 0.125f, 0.005f);
    source->group = AudioGroup::SFX;
    EXPECT_NEAR(Level(), 0, 1e-6f);
    EXPECT_FALSE(Mixer::SetDecibels("Volume", 0));
}

TEST_F(HeardAudioTest, OneShotsOverlapAndOnlyLooseSoundsOutliveTheirObject) {
    // All three start in the same frame and so are in phase: their peaks add up to 1 + 0.5 + 0.25
    // = 1.75. Destroying the source takes its two away and leaves 0.25.
    source->PlayOneShot(&tone);
    source->PlayOneShot(&tone, 0.5f);
    PlaySound(&tone, 0.25f);
    EXPECT_NEAR(Level(), 1.75f, 0.05f);
    Destroy(source);
    EXPECT_NEAR(Level(), 0.25f, 0.01f);
    Listen(1);
    EXPECT_NEAR(Level(), 0, 1e-6f);
}

TEST_F(HeardAudioTest, AStreamHasNoSeamsAndRecoversFromAStall) {
    // One second holds 441 whole periods, so the tone also runs on smoothly where the loop starts
    // again.
    source->loop = true;
    source->Play();
    const std::vector<float> heard = Listen(2.5f);
    // The tone repeats every 100 samples, so a gap or a skip shows as a difference from one period before.
    for (size_t index = 1000; index < heard.size(); ++index)
        ASSERT_NEAR(heard[index], heard[index - 100], 0.03f) << index;

    // Ten seconds are rendered in one call without a Step between, so the frame loop gets no turn
    // to keep up.
    Audio::RenderLoopback(10);
    EXPECT_NEAR(Level(), 1, 0.03f);
}

TEST_F(HeardAudioTest, LevelDataNamesBakedClips) {
    LoadScene("- {name: Radio, components: {AudioSource: {clip: music/school, playOnCreate: true, group: Music}}}");
    EXPECT_GT(std::ranges::max(Listen(2)), 0.01f);
    EXPECT_EQ(Assets::Find<AudioClip>("sounds/no-such-sound"), nullptr);
}

TEST_F(HeardAudioTest, ADamagedClipIsReportedAndEndsAtOnce) {
    AudioClip damaged(dataFolder.Path() / "missing.ogg");
    source->clip = &damaged;
    // Looping must not keep a clip alive that cannot be read.
    source->loop = true;
    source->Play();
    Step();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("missing.ogg"));
}

}  // namespace
}  // namespace afterhours
