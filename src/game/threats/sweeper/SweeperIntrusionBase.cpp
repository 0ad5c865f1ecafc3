/*
 * Carries an intrusion through its play and gives the derived classes their tools for moving,
 * placing and sound. Play first draws the random part and then runs PlayPrepared, which fills the
 * context, shows the picture and runs the derived steps around PlayRoutine. The movement helpers
 * all work on the one visual and need it to be set, which PlayPrepared checks before any step.
 */
#include "game/threats/sweeper/SweeperIntrusionBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/ui/Opacity.h"
#include "game/threats/sweeper/SweeperBreakInCinematic.h"

namespace afterhours {

void SweeperIntrusionBase::Describe(Fields& fields) {
    fields("intrusionId", intrusionId)("visual", visual)("hideVisualOnPrepare", hideVisualOnPrepare);
    fields("drellanInterceptTime", drellanInterceptTime)("drellanInterceptTarget", drellanInterceptTarget);
}

// Keeps the picture unseen until PlayPrepared raises its opacity.
void SweeperIntrusionBase::OnCreated() {
    SetOpacity(visual, 0);
}

void SweeperIntrusionBase::PrepareForCinematic() {
    if (hideVisualOnPrepare) SetOpacity(ResolvePrimaryVisual(), 0);
}

Routine SweeperIntrusionBase::Play(Context* context) {
    PreparePlayRuntime();
    co_await PlayPrepared(context);
}

Routine SweeperIntrusionBase::PlayPrepared(Context* context) {
    context->SelectedIntrusion = this;
    // Written before the check below, so the context names the chosen intrusion even when it has
    // no visual to play.
    context->CurrentVisual = ResolvePrimaryVisual();
    if (!visual) co_return;
    OnBeforePlay();
    SetActive(context->CurrentVisual, true);
    SetOpacity(context->CurrentVisual, 1);
    co_await PlayRoutine(context);
    OnAfterPlay();
}

Transform* SweeperIntrusionBase::ResolveDrellanInterceptTarget() const {
    return drellanInterceptTarget ? drellanInterceptTarget.Get() : ResolvePrimaryVisual();
}

// Y points up, so coming from the top means travelling along {0, -1}. Bottom leaves the switch for
// the last return.
Vec2 SweeperIntrusionBase::GetDirectionVector(EntryDirection from) {
    switch (from) {
        case EntryDirection::Left: return {1, 0};
        case EntryDirection::Right: return {-1, 0};
        case EntryDirection::Top: return {0, -1};
        case EntryDirection::Bottom: break;
    }
    return {0, 1};
}

SweeperIntrusionBase::Placement SweeperIntrusionBase::CurrentPlacement() const {
    return {visual->anchoredPosition, visual->scale};
}

void SweeperIntrusionBase::PlaceAt(Placement placement) const {
    visual->anchoredPosition = placement.position;
    visual->scale = placement.scale;
}

// The start is read when the move begins, so moves can follow one another without a jump. The
// curve is kept as a pointer across the waits and must outlive the move; pass a member, not a
// temporary.
Routine SweeperIntrusionBase::MoveAndScale(Placement to, float duration, const Curve* curve) const {
    const auto move = [=, this, from = CurrentPlacement()](float t) {
        const float k = curve->Evaluate(t);
        PlaceAt({LerpUnclamped(from.position, to.position, k), LerpUnclamped(from.scale, to.scale, k)});
    };
    co_await Animate(duration, move, Clock::Real);
    // Lands exactly on the goal even if the curve does not end at 1: a curve that ends at 0.95
    // would leave a move from 0 to 100 at 95.
    PlaceAt(to);
}

Routine SweeperIntrusionBase::MoveAnchoredPosition(Vec2 to, float duration, const Curve* curve) const {
    return MoveAndScale({to, visual->scale}, duration, curve);
}

Routine SweeperIntrusionBase::ScaleOnly(Vec2 to, float duration, const Curve* curve) const {
    return MoveAndScale({visual->anchoredPosition, to}, duration, curve);
}

Vec2 SweeperIntrusionBase::GetOffscreenStartPosition(const Context& context, EntryDirection from, Vec2 target,
                                                     float padding) const {
    const Vec2 side = -GetDirectionVector(from);
    const Transform* layer = context.Cinematic.CanvasRect();
    // Half the layer plus half the picture, measured from the centre. A layer 1920 wide, a picture
    // 400 wide and a padding of 260 give 1160 + 260 = 1420, so from the left he starts at x =
    // -1420.
    const Vec2 reach = ((layer ? layer->Size() : ScreenSize) + visual->Size()) / 2 + Vec2{padding, padding};
    return side.x != 0 ? Vec2{side.x * reach.x, target.y} : Vec2{target.x, side.y * reach.y};
}

// There is one source per owner, so a second call takes over the first one's sound. Without a clip
// nothing plays, but a guard still comes back. Hold on to it: dropping it stops the sound at once.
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

void SweeperIntrusionBase::StopLoop() const {
    if (auto* source = Get<AudioSource>()) source->Stop();
}

}  // namespace afterhours
