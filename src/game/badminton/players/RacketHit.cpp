// The moment of the hit: its force, its sound, and its account in the log.
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/badminton/players/Racket.h"
#include "game/story/MusicManager.h"

namespace afterhours {
namespace {

// The ball's own speed is dropped before the impulse goes in, so a fast and a slow ball leave the
// racket alike; otherwise the old motion would add to the hit.
void Strike(Rigidbody& body, Vec2 impulse) {
    Log::Info("[Racket-Hit] 击球前球状态 - 速度: {0}, 质量: {1}", body.velocity, body.mass);
    const Vec2 before = std::exchange(body.velocity, {});
    Log::Info("[Racket-Hit] 球速度已清零");
    body.AddImpulse(impulse);
    Log::Info("[Racket-Hit] 施加修正后的冲量力: {0}", impulse);
    Log::Info(
        "[Racket-Hit] 击球后球状态:\n  - 新速度: {0}\n  - 速度大小: {1:F2} m/s\n  - 速度角度: {2:F1}°\n  - 速度变化: "
        "{3}",
        body.velocity, body.velocity.Length(), body.velocity.Degrees(), body.velocity - before);
}

Vec2 Shape(Vec2 raw, const ForceModifier& modifier) {
    const Vec2 shaped = modifier.Apply(raw);
    Log::Info(
        "[Racket-Hit] 力量修正:\n  - xMultiplier: {0}\n  - yMultiplier: {1}\n  - xOffset: {2}\n  - yOffset: {3}\n"
        "  - 修正后力向量: {4}",
        modifier.xMultiplier, modifier.yMultiplier, modifier.xOffset, modifier.yOffset, shaped);
    return shaped;
}

}  // namespace

// False means nothing was struck: no ball near, or one without a Rigidbody, which stays in
// ballInTrigger. The pointer is used untested after the first check, so a position from
// HasBallNearby must mean that ballInTrigger is set.
bool Racket::TryHit(SwingDirection direction, float progress, const ForceModifier& modifier) {
    const std::optional<Vec2> position = HasBallNearby();
    if (!position) return false;
    Log::Info("[Racket-Check] 触发器内发现球: {0}, 位置: {1}", ballInTrigger->ObjectName(), *position);
    Rigidbody* body = ballInTrigger->Get<Rigidbody>();
    if (!body) {
        Log::Warning("[Racket-Check] 球没有刚体，无法击打");
        return false;
    }
    Log::Info("[Racket-Hit] 标记已击球，当前挥拍进度: {0:F3}", progress);

    const Vec2 heading = HitDirection(direction, progress);
    // The sine is 0 at either end of the swing and 1 in the middle. At progress 0.25 it is about
    // 0.71, so the force lies 71% of the way from baseHitForce to maxHitForce.
    const float strength = Lerp(baseHitForce, maxHitForce, std::sin(progress * Pi));
    Log::Info(
        "[Racket-Hit] 基础击球参数:\n  - 挥拍方向: {0}\n  - 挥拍进度: {1:F3} ({2:F1}%)\n  - 基础方向: {3}\n"
        "  - 基础力量: {4:F2}\n  - 原始力向量: {5}",
        direction, progress, progress * 100, heading, strength, heading * strength);
    const Vec2 impulse = Shape(heading * strength, modifier);
    Strike(*body, impulse);
    PlayHitSound(impulse.Length());

    Log::Info("[Racket-Hit] 清空触发器球引用: {0}，击球检测结束", ballInTrigger->ObjectName());
    // Cleared after the log, which needs the name, and before onHit, whose listeners get the
    // position found before the strike.
    ballInTrigger = nullptr;
    onHit.Raise(*position);
    return true;
}

// The left-facing direction is turned and not mirrored; the swing zones of the level data allow for that.
Vec2 Racket::HitDirection(SwingDirection direction, float progress) const {
    constexpr float LowestAngle = -30;
    constexpr float HighestAngle = 60;
    constexpr Vec2 Jitter{0.2f, 0.1f};
    // At progress 0.25 a clockwise swing gives -7.5 degrees, the other direction 37.5.
    const float angle = direction == SwingDirection::Clockwise ? Lerp(LowestAngle, HighestAngle, progress)
                                                               : Lerp(HighestAngle, LowestAngle, progress);
    Vec2 heading = Vec2{facingRight ? 1.f : -1.f, 0}.Rotated(angle);
    // Added before normalizing, the jitter bends the direction and leaves the strength alone. It
    // is at most about 0.22 long against a unit vector, so the length cannot reach zero.
    heading.x += Random::Range(-Jitter.x, Jitter.x);
    heading.y += Random::Range(-Jitter.y, Jitter.y);
    return heading.Normalized();
}

void Racket::PlayHitSound(float strength) const {
    if (!enableHitSounds || hitSounds.empty()) return;
    MusicManager* music = MusicManager::Instance;
    if (!music) return Log::Warning("[Racket-Sound] MusicManager实例未找到，无法播放击球音效");
    const int count = static_cast<int>(hitSounds.size());
    // The index is used unchecked, so Range has to leave out its upper bound.
    const int index = Random::Range(0, count);
    const AudioClip* clip = hitSounds[index];
    if (!clip) return Log::Warning("[Racket-Sound] 击球音效数组索引 {0} 处的音效为空", index);

    // A modifier can lift the force above maxHitForce: 15 against 10 gives a share of 1.5. With a
    // base volume of 0.4 and a multiplier of 0.5 that makes 1.15, hence the clamp.
    const float share = strength / maxHitForce;
    const float volume = Clamp(baseHitVolume + share * volumeForceMultiplier, minHitVolume, maxHitVolume);
    Log::Info(
        "[Racket-Sound] 音量计算详情:\n  - 击球力度: {0:F2} / {1:F2}\n  - 力度比例: {2:F3}\n  - 基础音量: {3:F3}\n"
        "  - 力度音量: {4:F3}\n  - 最终音量: {5:F3} (限制在 {6:F3} - {7:F3})",
        strength, maxHitForce, share, baseHitVolume, share * volumeForceMultiplier, volume, minHitVolume, maxHitVolume);
    Log::Info(
        "[Racket-Sound] 播放击球音效:\n  - 选择音效: {0} (索引: {1}/{2})\n  - 击球力度: {3:F2}\n  - 计算音量: {4:F3}\n"
        "  - 最终音量: {5:F3}",
        clip->Name(), index, count - 1, strength, volume, volume * music->GetSFXVolumeMultiplier());
    music->PlayOneShot(clip, volume);
    Log::Info("[Racket-Sound] 击球音效播放完成");
}

}  // namespace afterhours
