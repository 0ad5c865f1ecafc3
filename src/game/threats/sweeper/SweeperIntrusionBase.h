#pragma once

#include <string>

#include "engine/core/Curve.h"
#include "engine/scene/Transform.h"
#include "game/threats/sweeper/SweeperIntrusionContext.h"

namespace afterhours {

class AudioClip;

// One way in which the sweeper's picture bursts into the break-in cinematic. All of it runs on real time.
class SweeperIntrusionBase : public Component {
public:
    using Context = SweeperIntrusionContext;

    void Describe(Fields& fields) override;
    void OnCreated() override;

    const std::string& IntrusionId() const { return intrusionId; }
    virtual bool CanBeSelected() const { return true; }

    virtual Transform* ResolvePrimaryVisual() const { return visual; }

    // For every intrusion, when a cinematic starts.
    virtual void PrepareForCinematic();
    // Draws what is random about the next play.
    virtual void PreparePlayRuntime() {}
    Routine Play(Context* context);
    Routine PlayPrepared(Context* context);

    // What 岚舟 hits, and how long after the start of the prepared play.
    virtual Transform* ResolveDrellanInterceptTarget() const;
    virtual float GetDrellanInterceptTime() { return drellanInterceptTime; }

protected:
    struct Placement {
        Vec2 position;
        Vec2 scale{1, 1};
    };

    // The side of the screen that he comes from.
    enum class EntryDirection { Left, Right, Top, Bottom };

    // The unit vector of his travel.
    static Vec2 GetDirectionVector(EntryDirection from);

    // The three steps of a play. They are only taken with a visual, and the last not if 岚舟 cuts the play short.
    virtual void OnBeforePlay() {}
    virtual Routine PlayRoutine(Context* context) = 0;
    virtual void OnAfterPlay() {}

    Placement CurrentPlacement() const;
    void PlaceAt(Placement placement) const;
    Routine MoveAndScale(Placement to, float duration, const Curve* curve) const;
    Routine MoveAnchoredPosition(Vec2 to, float duration, const Curve* curve) const;
    Routine ScaleOnly(Vec2 to, float duration, const Curve* curve) const;
    // Wholly outside the layer, and in line with `target`.
    Vec2 GetOffscreenStartPosition(const Context& context, EntryDirection from, Vec2 target, float padding) const;
    // The sound ends with the guard, also when 岚舟 cuts the intrusion short.
    ScopeGuard PlayLoop(AudioClip* clip, bool loop, float volume) const;
    void StopLoop() const;

    Ref<Transform> visual;

private:
    std::string intrusionId;
    bool hideVisualOnPrepare = true;
    float drellanInterceptTime = 0.25f;
    Ref<Transform> drellanInterceptTarget;
};

}  // namespace afterhours
