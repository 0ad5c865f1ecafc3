#include "game/threats/sweeper/SweeperIntrusionBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "game/threats/sweeper/SweeperBreakInCinematic.h"

namespace afterhours {

void SweeperIntrusionBase::Describe(Fields& fields) {
    fields("intrusionId", intrusionId)("visual", visual)("hideVisualOnPrepare", hideVisualOnPrepare);
    fields("drellanInterceptTime", drellanInterceptTime)("drellanInterceptTarget", drellanInterceptTarget);
}

void SweeperIntrusionBase::PrepareForCinematic() {
    if (hideVisualOnPrepare) SetOpacity(visual, 0);
}

Routine SweeperIntrusionBase::Play(Context* context) {
    PreparePlayRuntime();
    co_await PlayPrepared(context);
}

Routine SweeperIntrusionBase::PlayPrepared(Context* context) {
    context->SelectedIntrusion = this;
    context->CurrentVisual = visual;
    if (!visual) co_return;
    SetActive(visual, true);
    SetOpacity(visual, 1);
    co_await PlayRoutine(context);
}

Transform* SweeperIntrusionBase::ResolveDrellanInterceptTarget() const {
    return drellanInterceptTarget ? drellanInterceptTarget : visual;
}

void SweeperIntrusionBase::SetOpacity(ObjectOf picture, float alpha) {
    if (!picture) return;
    CanvasGroup& group = picture->GetOrAdd<CanvasGroup>();
    group.SetShown(false);
    group.alpha = alpha;
}

SweeperIntrusionBase::Placement SweeperIntrusionBase::CurrentPlacement() const {
    return {visual->anchoredPosition, visual->scale};
}

void SweeperIntrusionBase::PlaceAt(Placement placement) const {
    visual->anchoredPosition = placement.position;
    visual->scale = placement.scale;
}

Routine SweeperIntrusionBase::MoveAndScale(Placement to, float duration, const Curve* curve) const {
    const auto move = [=, this, from = CurrentPlacement()](float t) {
        const float k = curve->Evaluate(t);
        PlaceAt({LerpUnclamped(from.position, to.position, k), LerpUnclamped(from.scale, to.scale, k)});
    };
    co_await Animate(duration, move, Clock::Real);
    PlaceAt(to);
}

Routine SweeperIntrusionBase::MoveAnchoredPosition(Vec2 to, float duration, const Curve* curve) const {
    return MoveAndScale({to, visual->scale}, duration, curve);
}

Vec2 SweeperIntrusionBase::GetOffscreenStartPosition(const Context& context, Vec2 side, Vec2 target,
                                                     float padding) const {
    const Transform* layer = context.Cinematic.CanvasRect();
    const Vec2 reach = ((layer ? layer->Size() : ScreenSize) + visual->Size()) / 2 + Vec2{padding, padding};
    return side.x != 0 ? Vec2{side.x * reach.x, target.y} : Vec2{target.x, side.y * reach.y};
}

ScopeGuard SweeperIntrusionBase::PlayLoop(AudioClip* clip, bool loop, float volume) const {
    const Ref<AudioSource> source = &Owner().GetOrAdd<AudioSource>();
    source->group = AudioGroup::SFX;
    source->clip = clip;
    source->loop = loop;
    source->volume = volume;
    if (clip) source->Play();
    return ScopeGuard([source] {
        if (source) source->Stop();
    });
}

}  // namespace afterhours
