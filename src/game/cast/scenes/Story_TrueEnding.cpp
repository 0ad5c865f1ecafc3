/*
 * Plays the ending as one long chain of dialogue, broken by three routines that the story waits
 * for. The first two darken the screen and shake it while a blow is heard, then unload the night
 * scene behind the black; the third is the camera flash before the group photo. All the darkening
 * goes through SetBlackScreen, and the image stays up between the first routine and the second.
 * When the black image or the flash animation is not configured, the story still runs on to its
 * end.
 */
#include "game/cast/scenes/Story_TrueEnding.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/cast/scenes/Staging.h"
#include "game/settings/AudioManager.h"
#include "game/story/effects/ShutterFlashAnimation.h"

namespace afterhours {
namespace {

constexpr float PauseWithoutFlash = 0.5f;

}  // namespace

void Story_TrueEnding::Describe(Fields& fields) {
    CodeBasedNodeGraph::Describe(fields);
    fields("introCrowdLine", introCrowdLine)("introCrowdPortrait1", introCrowdPortrait1);
    fields("introCrowdPortrait2", introCrowdPortrait2)("img_Bed", img_Bed)("img_Hotel", img_Hotel);
    fields("img_Photo1", img_Photo1)("img_Bus", img_Bus)("img_Meet1", img_Meet1)("img_Meet2", img_Meet2);
    fields("img_Meet3", img_Meet3)("img_Steel1", img_Steel1)("img_Steel2", img_Steel2)("img_Zoo1", img_Zoo1);
    fields("img_Zoo2", img_Zoo2)("img_End1", img_End1)("img_End2", img_End2)("img_End3", img_End3);
    fields("img_End4", img_End4)("img_End5", img_End5)("img_Sworn", img_Sworn);
    fields("blackScreenImage", blackScreenImage)("blackScreenPreviewAlpha", blackScreenPreviewAlpha);
    fields("blackScreenPreviewDuration", blackScreenPreviewDuration)("beatBlackAlpha", beatBlackAlpha);
    fields("beatShakeDuration", beatShakeDuration)("beatShakeMagnitude", beatShakeMagnitude);
    fields("beatAudioClip", beatAudioClip)("shutterFlashAnim", shutterFlashAnim)("shutterAudioClip", shutterAudioClip);
}

// The order matters: the interface and characters are cleared first, the preview dims the picture,
// and the beat turns it fully black and unloads the night scene. Unmasked comes after that, so its
// first picture appears once the black has been lifted.
CodeNode* Story_TrueEnding::BuildStoryTree() {
    return NewEffectNode("真结局起点", [this] { HideExtraUI(); })
        .Say("众人", introCrowdLine, introCrowdPortrait1)
        .Say("众人", introCrowdLine, introCrowdPortrait2)
        .Action("显示黑屏图片", [this] { return ShowBlackScreenPreview(); })
        .Action("击打动画与卸载", [this] { return PlayBeatAnimationAndUnloadScene(); })
        .Then(Unmasked())
        .Head();
}

CodeNode& Story_TrueEnding::Unmasked() {
    return NewDialogue("内心", "呼……四个枕头，一床被子，总算把他制服了。面具底下居然是锚叔。", img_Bed)
        .Say("墨枝", "太好了，本喵不用往门上挂艾草了。那玩意儿熏猫喵。")
        .Say("我", "是啊，而且它本来也只管蚊子。")
        .Say("锚叔", "唔……这是哪儿？俺咋在床上？嘴里咋还有根鹅毛？")
        .Say("锚叔", "好哇，你们几个！是不是趁俺睡着，背着俺锻炼了？！")
        .Say("我", "误会，天大的误会。你先把床头柜放下。")
        .Say("我", "事情得从你披着毯子、挨个敲门说起……")
        .Say("内心", "（二十分钟，外加楚侯的三遍情景再现之后）")
        .Say("锚叔", "俺？戴着这个？在走廊里飘了一宿？")
        .Say("锚叔", "一点印象都没有。俺就记得一披上那条毯子，再睁眼就是你们。")
        .Say("锚叔", "不过别说，这觉睡得真解乏！一看步数，嚯，三万八！")
        .Say("我", "我们吓了一宿，合着你是做了个有氧？")
        .Say("铁罐", "挨了那么多枕头都没掉线，你这睡眠质量是满级的。")
        .Then(Pledges());
}

CodeNode& Story_TrueEnding::Pledges() {
    return NewDialogue("楚侯", "要我说，头功得记给那张照着墨枝画的面具。", img_Bed)
        .Say("楚侯", "画得跟土豆似的，他居然真看愣了。好一个疑兵之计！")
        .Say("我", "锚叔，你放心，往后有我们看着你。")
        .Say("我", "再有什么神秘力量来叫你，让它先敲502的门。")
        .Say("我", "到底是谁在背后捣鬼，我早晚把他的面具也摘下来！")
        .Say("楚侯", "算我一个！一日是兄弟，梦游也是兄弟！", img_Sworn)
        .Say("铁罐", "我也入队。这把不撤离，陪你打到底。")
        .Say("墨枝", "喵！")
        .Say("锚叔", "兄弟们……别看俺，这不是眼泪，是眼睛在出汗。")
        .Say("锚叔", "啥也不说了，明天所有人的行李俺全扛！人也可以坐上来！")
        .Say("我", "别别别，你今晚的运动量已经超标了。")
        .Say("我", "真想谢我们，就坐下，把这副牌洗了。")
        .Say("我", "反正谁也睡不着——玩到天亮，怎么样？")
        .Say("众人", "好——！（嘘！教官！）……好——")
        .Then(GroupPhoto());
}

// The flash sits between the shutter line and the first line that carries img_Photo1, so the photo
// is revealed only when the flash routine has finished.
CodeNode& Story_TrueEnding::GroupPhoto() {
    return NewDialogue("内心", "（第二天早上）", img_Hotel)
        .Say("我", "哈啊——是谁提议玩到天亮的……哦，是我。")
        .Say("教官", "吃完早饭全体上车！一个个的，眼圈比我的鞋还黑！")
        .Say("我", "是……我这就把自己搬上去……")
        .Say("铁罐", "哎，等会儿，先别急着撤。")
        .Say("铁罐", "今天逛完就直接回学校了，这地方以后多半不会再来。")
        .Say("铁罐", "通关了总得截个图吧？来张大合照，趁我发型还在。")
        .Say("铁罐", "你来按快门。定时十秒，按完赶紧跑，中间给你留着。")
        .Say("我", "好嘞。都往里挤挤！教官，您也笑一个——不是冷笑！")
        .Say("我", "来了来了！三、二、一——")
        .Say("相机", "咔嚓！")
        .Action("快门白光", [this] { return PlayShutterFlash(); })
        .Say("我", "一个都没少，真好。", img_Photo1)
        .Say("铁罐", "就是一半人没睁眼。行，很写实，存了。")
        .Say("教官", "拍完了就上车！……咳，回头发我一张。")
        .Then(SecondDay());
}

// Lines that say only staging::Silence are there to carry a picture or a pause, which gives each
// view a step of its own.
CodeNode& Story_TrueEnding::SecondDay() {
    return NewDialogue("大巴", "（嗤——工人纪念碑，到了）", img_Bus)
        .Say("我", staging::Silence, img_Meet1)
        .Say("我", staging::Silence, img_Meet2)
        .Say("我", staging::Silence, img_Meet3)
        .Say("教官", "礼毕。下一站钢厂，去看看他们亲手建起来的地方。")
        .Say("我", staging::Silence, img_Steel1)
        .Say("我", staging::Silence, img_Steel2)
        .Say("我", staging::Silence, img_Zoo1)
        .Say("我", "等会儿，钢厂里为什么会有个动物园？")
        .Say("我", "还有匹戴安全帽的小矮马。看着怪眼熟的，就叫你驹驹吧。")
        .Say("马", staging::Silence)
        .Say("我", "这只驮着书的羊驼，就叫绒驮……你昨晚是不是敲过我的门？", img_Zoo2)
        .Say("绒驮", staging::Silence)
        .Say("教官", "那位同学，别审羊驼了！集合，返校！")
        .Then(WayHome());
}

// Last part, so it links to nothing further. It closes on img_Photo1, the same picture that
// GroupPhoto reveals.
CodeNode& Story_TrueEnding::WayHome() {
    return NewDialogue("我", staging::Silence, img_Bus)
        .Say("我", "…………")
        .Say("内心", "回去的路是怎么走的，我一点都不记得了。")
        .Say("内心", "实在太困，连车窗都没能把我磕醒。")
        .Say("内心", "讲解员讲了什么，心得该写什么，也全忘了。")
        .Say("内心", "只记得这两天，我一直在笑。记得那些——")
        .Say("内心", "简单的，", img_End1)
        .Say("内心", "复杂的，", img_End2)
        .Say("内心", "快乐的，", img_End3)
        .Say("内心", "自由的，", img_End4)
        .Say("内心", "美好的，", img_End5)
        .Say("内心", "——所有的一切。", img_Photo1);
}

// Setting the black image to 0 clears whatever state the scene left it in, so the opening lines
// are not covered.
void Story_TrueEnding::HideExtraUI() {
    staging::SetExtraUIVisible(false);
    HideAllCharacters();
    SetBlackScreen(0);
}

// At 0 or below the image's object is switched off, not merely made transparent. So 0.75 gives an
// active image at 0.75, 1.5 is cut to 1, and -1 switches it off with alpha 0. Without an image
// this does nothing, which lets callers skip the check.
void Story_TrueEnding::SetBlackScreen(float alpha) const {
    if (!blackScreenImage) return;
    SetActive(blackScreenImage, alpha > 0);
    blackScreenImage->color.a = std::clamp(alpha, 0.f, 1.f);
}

// Leaves the image up when it returns, so the next routine goes from 0.75 straight to its own
// alpha with no bright gap between them. Without an image the pause is skipped too.
Routine Story_TrueEnding::ShowBlackScreenPreview() {
    if (!blackScreenImage) {
        co_return Log::Warning("<color=yellow>[真结局演出]</color> 未配置 blackScreenImage，跳过黑屏预显示。");
    }
    staging::HideDialogueBox();
    SetBlackScreen(blackScreenPreviewAlpha);
    // A duration of 0 or less moves on at once.
    if (blackScreenPreviewDuration > 0) co_await Seconds(blackScreenPreviewDuration);
}

// The black must outlast the unloading: it is lifted only after UnloadNightGameScene has been
// awaited. Clearing it earlier would let the player watch the night scene disappear.
Routine Story_TrueEnding::PlayBeatAnimationAndUnloadScene() {
    SetBlackScreen(beatBlackAlpha);
    AudioManager::PlaySFX(beatAudioClip, 1);
    if (blackScreenImage) {
        co_await staging::Shake(&blackScreenImage->GetTransform(), beatShakeDuration, beatShakeMagnitude);
    } else {
        // With nothing to shake, the same time still passes, so the sound gets its 1.2 seconds
        // before the unloading starts.
        co_await Seconds(beatShakeDuration);
    }
    co_await staging::UnloadNightGameScene("真结局演出");
    SetBlackScreen(0);
}

// The sound starts first, so it is heard even when no animation is configured.
Routine Story_TrueEnding::PlayShutterFlash() {
    AudioManager::PlaySFX(shutterAudioClip, 1);
    if (!shutterFlashAnim) {
        Log::Warning("<color=yellow>[真结局演出]</color> 未配置快门白光动画！");
        // Holds the story for half a second in place of the flash, so the photo does not follow
        // the shutter line at once.
        co_return co_await Seconds(PauseWithoutFlash);
    }
    // Turns the animation's callback into something the routine can await: the story stays on this
    // node until the animation calls the signal.
    const Completion flash;
    shutterFlashAnim->ExecuteAnimation(flash.Signal());
    co_await flash;
}

}  // namespace afterhours
