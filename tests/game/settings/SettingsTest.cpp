/*
 * Checks the settings from the stored preference to what the player sees and hears: option lists,
 * display, mixer gains, difficulty rules and managed music. The pure conversions and lists are
 * called directly, while the rest goes through the settings screen or the services and is then
 * read back from Display, Mixer and the audio sources. Preferences outlive a restart within a
 * test, which is how lasting changes are told from passing ones. The music tests share the single
 * music source of the AudioManager and step frames by hand, because tracks change and fades
 * advance as frames pass.
 */
#include <set>

#include "engine/audio/Mixer.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/ui/Parts.h"
#include "game/items/ItemRarity.h"
#include "game/settings/AudioManager.h"
#include "game/settings/GameDifficultyRules.h"
#include "game/settings/GameSettingsRuntime.h"
#include "game/settings/GameSettingsService.h"
#include "game/settings/ResolutionManager.h"
#include "game/story/MusicManager.h"
#include "support/GameTest.h"

namespace afterhours {
namespace {

using SettingsTest = GameTest;
using testing::ElementsAre;

// Takes any range whose elements have a DisplayName, so resolutions and frame rates share it.
std::string Names(const auto& options) {
    std::vector<std::string> names;
    for (const auto& option : options) names.push_back(option.DisplayName());
    return Join(names, ", ");
}

AudioClip* Clip(std::string_view name) {
    return Assets::Find<AudioClip>(name);
}

// The scale is 20 * log10(volume): 0.5 gives -6.02 and 0.0002 gives -73.98. It is held between -80
// and 0, so zero and negative volumes never reach the logarithm, and 1.5 is no louder than 1.
TEST(VolumeTest, LinearVolumesBecomeDecibels) {
    const std::pair<float, float> cases[] = {
        {-0.2f, -80}, {0.0001f, -80}, {0.0002f, -73.98f}, {0.5f, -6.02f}, {1.5f, 0}};
    for (const auto& [linear, db] : cases) EXPECT_NEAR(GameSettingsService::LinearToDb(linear), db, 0.01f) << linear;
}

// Every other hook of a loading scene may read the settings, the mixer or the music, wherever they stand in its tree.
TEST(SettingsOrderTest, TheSettingsTheMixerAndTheMusicComeToLifeFirstAndInThatOrder) {
    const int orders[] = {ComponentClass::Of<GameSettingsRuntime>().executionOrder,
                          ComponentClass::Of<AudioManager>().executionOrder,
                          ComponentClass::Of<MusicManager>().executionOrder, Parts::ExecutionOrder};
    // Looks for a neighbour that is not strictly smaller than the next, so two equal orders fail
    // as well: they would leave the sequence open.
    EXPECT_EQ(std::ranges::adjacent_find(orders, std::greater_equal<>()), std::end(orders))
        << testing::PrintToString(orders);
}

TEST(DisplayOptionsTest, ListsTheNativeSizeFirstAndOnlyWideOnes) {
    // The native size is given upright and one mode too, yet both are listed lying down. 1366 x
    // 768 appears once although it is also a mode, and 1024 x 768 is too narrow for the list.
    const std::vector<DisplayMode> modes{{800, 450}, {1024, 768, 30}, {648, 1152}, {1366, 768}};
    EXPECT_EQ(Names(ListResolutions({768, 1366}, modes, false)),
              "1366 x 768 (Native), 3840 x 2160, 2560 x 1440, 1920 x 1080, 1600 x 900, 1280 x 720, 1152 x 648, "
              "1024 x 576, 854 x 480");
    // A native size of 2400 x 1080 gets no entry at the front, so the list starts with the largest
    // common size.
    EXPECT_EQ(ListResolutions({2400, 1080}, {}, false).front().DisplayName(), "3840 x 2160");
    // With the last argument true, only the size that the first call left out for its shape
    // remains.
    EXPECT_EQ(Names(ListResolutions({2400, 1080}, modes, true)), "1024 x 768");
}

TEST(DisplayOptionsTest, FrameRatesReachTheFastestModeAndAlwaysSixty) {
    // A display of 50 Hz is still offered 60.
    EXPECT_EQ(Names(ListFrameRates({1920, 1080, 50}, {})), "30 FPS, 45 FPS, 60 FPS");
    // The fastest mode counts even when it is not the current one. Its 100 is a ceiling, not an
    // entry, so the list ends at 90.
    EXPECT_EQ(ListFrameRates({1920, 1080}, {{1280, 720, 100}}).back().targetFrameRate, 90);
}

TEST_F(SettingsTest, TheScreenChangesTheMixerAndTheDisplayAtOnceAndForGood) {
    Play(R"(include common/menu.play
            tap @Settings
            tap @MusicVolume/Slider
            tap @Resolution
            tap "1600 x 900"
            tap @FrameRate
            tap "45 FPS"
            tap @Fullscreen)");
    // The first pass checks the running game and ends in a restart, so the second sees only what
    // was stored.
    for (const char* when : {"at once", "after a restart"}) {
        SCOPED_TRACE(when);
        EXPECT_NEAR(Mixer::Gain(AudioGroup::Music), 0.5f, 0.01f);
        EXPECT_FLOAT_EQ(Mixer::Gain(AudioGroup::SFX), 1);
        EXPECT_EQ(Display::RenderSize(), (PixelSize{1600, 900}));
        EXPECT_EQ(Display::QualityLevel(), 4);
        EXPECT_EQ(Display::TargetFrameRate(), 45);
        EXPECT_FALSE(Display::IsFullScreen());
        player.Restart();
    }
}

TEST_F(SettingsTest, AWindowResizedByThePlayerIsShownAsItIsAndCanBeSetBack) {
    // Full screen is switched off first, since only a window can be resized by hand.
    Play("include common/menu.play\ntap @Settings\ntap @Fullscreen\ntap @Resolution\ntap \"1280 x 720\"");
    // This size is not one of the offered ones, so the screen has to show it as it is instead of
    // picking the nearest entry.
    Service<Window>().ResizeAsPlayer({1000, 563});
    Play("see \"1000 x 563\"\ntap \"完成\"\nsee not scene SettingsScene\ntap @Settings\nsee \"1000 x 563\"");
    Play("tap @Resolution\ntap \"1280 x 720\"\nsee not \"1000 x 563\"");
    EXPECT_EQ(Display::Size(), (PixelSize{1280, 720}));
}

TEST_F(SettingsTest, SwitchingGamesKeepsTheVolumeAndLeavesOneTunePlaying) {
    const auto isTune = [](const AudioSource* source) {
        return source->group == AudioGroup::Music && source->IsPlaying();
    };
    Play("include common/menu.play\n tap @Settings\n tap @MusicVolume/Slider\n tap @CloseSettings");
    // The first game comes up again at the end, so a tune left over from its first visit would be
    // counted there.
    for (const std::string game : {"放学以后", "熄灯之后", "放学以后"}) {
        SCOPED_TRACE(game);
        // The wait lets the old tune give way before the playing ones are counted.
        Play("tap \"去玩《" + game + "》\"\n wait 4");
        EXPECT_NEAR(Mixer::Gain(AudioGroup::Music), 0.5f, 0.01f);
        EXPECT_EQ(std::ranges::count_if(FindAll<AudioSource>(), isTune), 1);
    }
}

TEST_F(SettingsTest, NonsenseInThePreferencesFallsBackToTheDefaults) {
    // The values fail in different ways: numbers outside their range, a frame rate that is not
    // offered, and text where a number belongs. They are saved before the restart, because the
    // restarted game has to read them.
    Preferences::SetInt("SceneSnapshotTransition.FirstChoiceMade", 1);
    Preferences::SetInt("SceneSnapshotTransition.LastEntry", 3);
    Preferences::SetInt("GameFlow.SelectedGameMode", 7);
    Preferences::SetInt("GameFlow.SelectedGameDifficulty", -1);
    Preferences::SetInt("ResolutionWidth", -5);
    Preferences::SetInt("TargetFramerate", 144);
    Preferences::SetString("Settings_MasterVolume", "loud");
    Preferences::SetFloat("Settings_SFXVolume", 40);
    Preferences::Save();
    Play("restart\n include common/menu.play\n see \"正常 / 普通\"");
    EXPECT_EQ(Display::RenderSize(), (PixelSize{1920, 1080}));
    EXPECT_EQ(Display::TargetFrameRate(), 60);
    EXPECT_FLOAT_EQ(Mixer::Gain(AudioGroup::SFX), 1);
}

TEST_F(SettingsTest, ASceneLoadPutsTheStoredVolumesBack) {
    // Changes the mixer without storing anything, so the scene load brings the gain back to 1.
    AudioManager::SetMusicVolume(0);
    Play("see scene SelectScene");
    EXPECT_FLOAT_EQ(Mixer::Gain(AudioGroup::Music), 1);
}

TEST_F(SettingsTest, TheRulesFollowTheCurrentDifficulty) {
    using namespace GameDifficultyRules;
    // The difficulty is set before the rules are read, as they look up the current one on each
    // call.
    const auto rules = [](GameDifficulty difficulty) {
        GameModeSettings::SetCurrentDifficulty(difficulty);
        return std::vector{GetResourcePoolRarityMultiplier(ItemRarity::Common),
                           GetResourcePoolRarityMultiplier(ItemRarity::Legendary), StudentDrawProbabilityMultiplier(),
                           RationalSlaveChance()};
    };
    EXPECT_THAT(rules(GameDifficulty::Normal), ElementsAre(1, 1, 1, 0));
    EXPECT_THAT(rules(GameDifficulty::Hard), ElementsAre(1, 0.8f, 0.9f, 0));
    // Differs from Hard only in the last value; common items keep their weight at every
    // difficulty.
    EXPECT_THAT(rules(GameDifficulty::RationalSlave), ElementsAre(1, 0.8f, 0.9f, 0.1f));
}

class MusicTest : public GameTest {
protected:
    // The tracks that start, each as its letter, until the list ends or six have been heard.
    std::string Listen(MusicPlayMode mode) {
        // The missing clip in the middle must be passed over without a turn of its own.
        audio.PlayManagedMusic({a, nullptr, b, c}, mode);
        std::string heard;
        // The looping modes never run out, so the count of six ends them.
        while (audio.IsManagedMusicActive() && heard.size() < 6) {
            heard += source.clip == a ? 'a' : source.clip == b ? 'b' : 'c';
            player.Step(2);
            // Stopping the source stands for a track that has run out. The list stays active, and
            // the next frame starts the track that follows.
            audio.StopMusic();
            player.Step();
        }
        return heard;
    }

    // Has to stay above the source, which is initialised from it.
    AudioManager& audio = *AudioManager::Instance;
    const AudioSource& source = audio.MusicSource();
    AudioClip* a = Clip("music/school");
    AudioClip* b = Clip("music/shop");
    AudioClip* c = Clip("music/road");
};

TEST_F(MusicTest, EachModeHasItsOwnOrder) {
    EXPECT_EQ(Listen(MusicPlayMode::Normal), "abc");
    EXPECT_EQ(Listen(MusicPlayMode::LoopPlaylist), "abcabc");
    EXPECT_EQ(Listen(MusicPlayMode::LoopSingle), "aaaaaa");
    const std::string shuffled = Listen(MusicPlayMode::Shuffle);
    // Each round of three must hold each track once, in whatever order, so the two halves are
    // checked apart.
    EXPECT_TRUE(std::ranges::is_permutation(shuffled.substr(0, 3), std::string("abc"))) << shuffled;
    EXPECT_TRUE(std::ranges::is_permutation(shuffled.substr(3), std::string("abc"))) << shuffled;
}

TEST_F(MusicTest, FadesRunWhileTheGameIsPausedAndAStopLeavesTheSourceLooping) {
    Time::SetScale(0);
    audio.PlayManagedMusic({a}, MusicPlayMode::LoopPlaylist, 0.8f);
    audio.PlayManagedMusic({b}, MusicPlayMode::LoopPlaylist, 1.7f, true, 1, 1);
    // Half a second into a fade of one second, the old track is at half of its 0.8.
    player.Step(30);
    EXPECT_EQ(source.clip, a);
    EXPECT_NEAR(source.volume, 0.4f, 0.05f);
    // After 130 frames, about 2.2 seconds, both fades of one second are over. The requested 1.7
    // has been held to 1.
    player.Step(100);
    EXPECT_EQ(source.clip, b);
    EXPECT_EQ(source.volume, 1);

    // A list without a single clip acts as a stop: the sound fades for half a second, and 35
    // frames are just beyond that.
    audio.PlayManagedMusic({nullptr}, MusicPlayMode::Shuffle, 1, true, 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    player.Step(35);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.loop);
}

TEST_F(MusicTest, AListWhoseClipsAreAllGoneEnds) {
    auto clip = std::make_unique<AudioClip>(a->File());
    audio.PlayManagedMusic({clip.get()}, MusicPlayMode::LoopPlaylist);
    // Stopped first, so the source is not playing the clip when it is destroyed.
    audio.StopMusic();
    clip.reset();
    // With no clip left to turn to, a looping list must end instead of searching on for ever.
    player.Step(3);
    EXPECT_FALSE(audio.IsManagedMusicActive());
}

TEST_F(MusicTest, EffectsTakeIdleSourcesBeforeCuttingOne) {
    std::set<AudioSource*> used;
    // No frame passes between the effects, so each one finds the earlier ones still playing and
    // needs another source.
    for (int effect = 0; effect < 8; ++effect) used.insert(AudioManager::PlaySFXRandomPitch(a, 1, 1.3f, 1.2f));
    EXPECT_EQ(used.size(), 8u);
    AudioSource* ninth = AudioManager::PlaySFX(b);
    EXPECT_TRUE(used.contains(ninth));
    // The source it takes over had a random pitch, which must not carry over to a plain effect.
    EXPECT_EQ(ninth->pitch, 1);
}

}  // namespace

}  // namespace afterhours
