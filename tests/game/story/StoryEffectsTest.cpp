/*
 * Runs the story's effects (shake, fade, flash, bell and video) from their assets, and checks what
 * they change while they run and what they leave behind. CountEnd() hands out a callback that adds
 * to the fixture's ends, so a test can tell whether a run ended once or not at all. Two tests go
 * past the effects and drive the music manager directly, one for the canvases hidden behind a
 * video and one for the order of tracks.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/story/MusicManager.h"
#include "game/story/NovelServices.h"
#include "game/story/StoryTest.h"
#include "game/story/effects/ColorFadeAnimationData.h"
#include "game/story/effects/VideoAnimationData.h"
#include "game/story/music/AudioCommand.h"

namespace afterhours {
namespace {

class FakeNovel final : public Component, public IDialogueBox, public IVideoScreen {
public:
    // The label has to be on this same object, which AddNovel() sees to. The other three widgets
    // are null, so a fade has the label alone to tint.
    Widgets TintableWidgets() const override { return {Get<Label>(), nullptr, nullptr, nullptr}; }
    Component& RoutineHost() override { return *this; }
    void OnVideoPlaybackStarted() override { ++notices; }
    void OnVideoPlaybackEnded() override { ++notices; }

    int notices = 0;
};

class StoryEffectsTest : public StoryTest {
protected:
    static FakeNovel& AddNovel() {
        SceneObject& object = SceneObject::Create("Novel");
        object.Add<Label>();
        return object.Add<FakeNovel>();
    }
    static AnimationDataContainer& Effect(const char* name) { return *Assets::Find<AnimationDataContainer>(name); }
    static VideoAnimationData& Video() { return static_cast<VideoAnimationData&>(Effect("特训录像")); }
    static MusicManager& Music() { return *MusicManager::Instance; }
    static AudioSource& Source(const char* name) { return *FindObject(name)->Get<AudioSource>(); }
};

// The first run is stopped, and the second is replaced by the third while it still runs. Both
// carry a callback that fails the test, so the third alone may count.
TEST_F(StoryEffectsTest, EachEffectCallsBackOnceAndAStoppedOrReplacedRunNever) {
    const Label& label = *AddNovel().Get<Label>();
    Start(NewGraph("[a] 旁白：不动"));
    const Transform& picture = FindObject("CharacterImage_旁白")->GetTransform();
    for (const char* name : {"画面抖动", "渐黑", "快门闪光", "放学铃", "特训录像"}) {
        SCOPED_TRACE(name);
        player.Allow("动画已在进行中");
        ends = 0;
        const Callback never = [] { ADD_FAILURE() << "an ended run called back"; };
        Effect(name).ExecuteAnimation(never);
        player.Wait(0.2f);
        Effect(name).StopAnimation();
        player.Wait(1);
        Effect(name).ExecuteAnimation(never);
        player.Wait(0.2f);
        Effect(name).ExecuteAnimation(CountEnd());
        player.Wait(0.2f);
        EXPECT_EQ(ends, 0);
        // Long enough for each of the five to end, so a second callback would show up as well.
        player.Wait(12);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(picture.anchoredPosition, Vec2());
        EXPECT_EQ(label.color, Color::White);
        EXPECT_FALSE(FindObject("ShutterFlash_快门闪光"));
    }
}

TEST_F(StoryEffectsTest, EffectsActOnTheRightThings) {
    const Label& label = *AddNovel().Get<Label>();
    Start(NewGraph("[a] 旁白：不动"));
    for (const char* name : {"画面抖动", "渐黑", "快门闪光", "放学铃"}) Effect(name).ExecuteAnimation(nullptr);
    // At 0.12 seconds the picture is off its place and the flash stands at 0.95 alpha; the fade
    // takes longer and is read at 1.22.
    player.Wait(0.12f);
    EXPECT_NE(FindObject("CharacterImage_旁白")->GetTransform().anchoredPosition, Vec2());
    EXPECT_EQ(FindObject("ShutterFlash_快门闪光")->Parent()->Name(), "CardCanvas");
    EXPECT_FLOAT_EQ(FindObject("ShutterFlash_快门闪光")->Get<Image>()->color.a, 0.95f);
    EXPECT_EQ(Source("AudioAnimation_放学铃").group, AudioGroup::SFX);
    player.Wait(1.1f);
    EXPECT_EQ(label.color, Color::Black);
}

// The video's 0.25 reaches the player unscaled, while the music source drops to 0.3 and is back at
// 1 afterwards. With loop set, the run still ends once within the 22 seconds. As
// hideUIsDuringVideo is off, the novel is told of neither start nor end.
TEST_F(StoryEffectsTest, AVideoKeepsItsVolumeDucksTheMusicAndPlaysOnceEvenIfLooped) {
    const FakeNovel& novel = AddNovel();
    Video().audioVolume = 0.25f;
    Video().loop = true;
    Video().hideUIsDuringVideo = false;
    Video().currentVideoMode = VideoMode::ForceURL;
    Video().AutoSetStreamingPath();
    Video().ExecuteAnimation(CountEnd());
    player.Wait(2);
    EXPECT_TRUE(Music().IsVideoPlaying());
    EXPECT_EQ(Music().GetVideoPlayer().volume, 0.25f);
    EXPECT_FLOAT_EQ(Source("Music AudioSource").volume, 0.3f);
    player.Wait(20);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Source("Music AudioSource").volume, 1);
    EXPECT_EQ(novel.notices, 0);
}

TEST_F(StoryEffectsTest, AVideoThatFailsCallsBackOnce) {
    AddNovel();
    player.Allow("视频播放错误");
    Video().currentVideoMode = VideoMode::ForceURL;
    Video().streamingVideoPath = "video/missing.ogv";
    Video().ExecuteAnimation(CountEnd());
    player.Wait(0.2f);
    EXPECT_EQ(ends, 1);
    player.Wait(12);
    EXPECT_EQ(ends, 1);
}

TEST_F(StoryEffectsTest, CanvasesComeBackAfterAVideoThatEndsWithinTheirFade) {
    const SceneObject& canvas = *FindObject("DialogueCanvas");
    Music().SetVideoClip(Video().videoClip);
    // After 1 second the canvas has faded out and is inactive; after 0.2 it is still fading. In
    // that second case the fade under way must not go on to switch the canvas off once the video
    // has stopped.
    for (const float played : {1.f, 0.2f}) {
        Music().PlayVideo();
        player.Wait(played);
        EXPECT_EQ(canvas.IsActive(), played < Music().UITransitionDuration());
        Music().StopVideo();
        player.Wait(1);
        EXPECT_TRUE(canvas.IsActive());
        EXPECT_EQ(canvas.Get<CanvasGroup>()->alpha, 1);
    }
}

TEST_F(StoryEffectsTest, TracksFollowEachOtherByThePlayMode) {
    AudioCommand command{.audioClip = Assets::Find<AudioClip>("sounds/pop"), .volume = 0.5f};
    for (int count = 0; count < 3; ++count) command.ControlMusic(Music());
    // Notes the track index each time it changes, up to six entries. Three seconds without a
    // change end the list, so a mode that stays on one track gives just 0, and IsPlaying() then
    // tells a repeated track from one that has stopped.
    const auto hear = [&](MusicPlayMode mode) {
        Music().SetPlayMode(mode);
        Music().PlayTrack(0);
        std::vector<int> heard;
        while (heard.size() < 6 && Music().IsPlaying()) {
            heard.push_back(Music().CurrentTrackIndex());
            if (!player.Within(3, [&] { return Music().CurrentTrackIndex() != heard.back(); })) break;
        }
        return heard;
    };
    EXPECT_THAT(hear(MusicPlayMode::LoopPlaylist), testing::ElementsAre(0, 1, 2, 0, 1, 2));
    const std::vector<int> shuffled = hear(MusicPlayMode::Shuffle);
    ASSERT_EQ(shuffled.size(), 6);
    // The shuffled order is kept for the next round, for example 2, 0, 1, 2, 0, 1.
    EXPECT_TRUE(std::equal(shuffled.begin(), shuffled.begin() + 3, shuffled.begin() + 3));
    EXPECT_THAT(hear(MusicPlayMode::LoopSingle), testing::ElementsAre(0));
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_THAT(hear(MusicPlayMode::Normal), testing::ElementsAre(0));
    EXPECT_FALSE(Music().IsPlaying());

    command.musicControlType = MusicControlType::PlaySingle;
    command.ControlMusic(Music());
    Music().SetMusicVolume(0.4f);
    EXPECT_EQ(Music().TrackCount(), 1);
    EXPECT_TRUE(Source("Music AudioSource").IsPlaying());
    // The command's 0.5 times the music volume of 0.4.
    EXPECT_FLOAT_EQ(Source("Music AudioSource").volume, 0.2f);
}

}  // namespace

}  // namespace afterhours
