#pragma once

#include <array>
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
    void OnCreated() override { SetOpacity(visual, 0); }

    const std::string& IntrusionId() const { return intrusionId; }
    virtual bool CanBeSelected() const { return true; }

    // For every intrusion, when a cinematic starts.
    virtual void PrepareForCinematic();
    // Draws what is random about the next play.
    virtual void PreparePlayRuntime() {}
    Routine Play(Context* context);
    Routine PlayPrepared(Context* context);

    // What 岚舟 hits, and how long after the start of the prepared play.
    virtual Transform* ResolveDrellanInterceptTarget() const;
    virtual float GetDrellanInterceptTime() { return drellanInterceptTime; }

    // The picture takes no input afterwards.
    static void SetOpacity(ObjectOf picture, float alpha);

protected:
    struct Placement {
        Vec2 position;
        Vec2 scale{1, 1};
    };

    // Left, right, top and bottom, as unit vectors.
    static constexpr std::array<Vec2, 4> Sides{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

    // Only called with a visual, which is then shown.
    virtual Routine PlayRoutine(Context* context) = 0;

    Placement CurrentPlacement() const;
    void PlaceAt(Placement placement) const;
    Routine MoveAndScale(Placement to, float duration, const Curve* curve) const;
    Routine MoveAnchoredPosition(Vec2 to, float duration, const Curve* curve) const;
    // Wholly outside the layer, on the side that the unit vector points to, and in line with `target`.
    Vec2 GetOffscreenStartPosition(const Context& context, Vec2 side, Vec2 target, float padding) const;
    // The sound ends with the guard, also when 岚舟 cuts the intrusion short.
    ScopeGuard PlayLoop(AudioClip* clip, bool loop, float volume) const;

    Ref<Transform> visual;

private:
    std::string intrusionId;
    bool hideVisualOnPrepare = true;
    float drellanInterceptTime = 0.25f;
    Ref<Transform> drellanInterceptTarget;
};

}  // namespace afterhours
