/*
 * Scales an effect object up, holds it and scales it down again, and shows another object only
 * where touch controls are not used. InitializeGameEffects sets up both. ResetGameEffects is the
 * shared rest state, used before the first showing and at the end of each full one.
 */
#include "game/novel/screens/NovelMatchEffects.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "game/badminton/GameManager.h"

namespace afterhours {

void NovelMatchEffects::Describe(Fields& fields) {
    fields("threeWinsEffectObject", threeWinsEffectObject)("effectDisplayTime", effectDisplayTime);
    fields("scaleAnimationDuration", scaleAnimationDuration)("scaleCurve", scaleCurve)("pcObject", pcObject);
}

Routine NovelMatchEffects::ShowThreeWinsEffect() {
    if (!threeWinsEffectObject) co_return Log::Warning("[UIManager] 前三轮全胜特效物体未设置");
    isShowingThreeWinsEffect = true;
    Log::Info("[UIManager] 开始显示前三轮全胜特效");
    // Shown while its scale is still zero from the last reset, so it does not flash at full size.
    // By default it grows for 0.5 seconds, stays for 3 and shrinks for 0.5.
    threeWinsEffectObject->SetActive(true);
    co_await ScaleEffect(0, 1);
    co_await Seconds(effectDisplayTime);
    co_await ScaleEffect(1, 0);
    ResetGameEffects();
    Log::Info("[UIManager] 前三轮全胜特效显示完成");
}

Routine NovelMatchEffects::ScaleEffect(float from, float to) const {
    // Captures from and to by value, since the step runs after this function has returned. Going
    // from 1 to 0, a curve value of 0.25 gives a scale of 0.75.
    const auto step = [this, from, to](float t) {
        threeWinsEffectObject->GetTransform().scale = Vec2{1, 1} * Lerp(from, to, scaleCurve.Evaluate(t));
    };
    return Animate(scaleAnimationDuration, step, Clock::Real);
}

void NovelMatchEffects::InitializeGameEffects() {
    InitializeThreeWinsEffect();
    HandlePlatformSpecificObjects();
}

void NovelMatchEffects::InitializeThreeWinsEffect() {
    ResetGameEffects();
    Log::Info("[UIManager] 前三轮全胜特效已初始化");
}

void NovelMatchEffects::ResetGameEffects() {
    // Cleared before the check, so the flag is right even when no object is set.
    isShowingThreeWinsEffect = false;
    if (!threeWinsEffectObject) return;
    threeWinsEffectObject->SetActive(false);
    threeWinsEffectObject->GetTransform().scale = {};
}

void NovelMatchEffects::HandlePlatformSpecificObjects() const {
    if (!pcObject) return Log::Warning("[UIManager] PC游戏物体未设置，跳过平台特定对象处理");
    const bool isMobile = GameManager::UsesTouchControls();
    // Set both ways, so the result does not depend on how the object was left in the scene.
    pcObject->SetActive(!isMobile);
    Log::Info("[UIManager] 平台检测: {0}, PC专用物体状态: {1}", isMobile ? "移动端" : "PC端",
              isMobile ? "隐藏" : "显示");
}

}  // namespace afterhours
