/*
 * Shakes and tints a picture for a set time, then puts it back. The routine keeps a RestingLook,
 * which records the position and the colour of each graphic, hidden ones included. Each step is
 * worked out from that record and not from the previous frame, so no drift builds up. The record's
 * destructor restores the look, which also covers a routine that is stopped halfway.
 */
#include "game/night/door/AngryShake.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

namespace afterhours {
namespace {

// Unrelated rates, so that the picture does not retrace its path.
constexpr Vec2 SwingRates{1.37f, 1.91f};

// A picture's place and colours, which it gets back when this goes.
class RestingLook {
public:
    // position reads through box, so box must stay declared before it.
    explicit RestingLook(SceneObject& picture) : box(&picture.GetTransform()), position(box->anchoredPosition) {
        for (Graphic* each : picture.GetAllInChildren<Graphic>(Inactive::Include))
            colors.emplace_back(each, each->color);
    }
    // A copy would reset the picture a second time when it was destroyed.
    RestingLook(const RestingLook&) = delete;
    RestingLook& operator=(const RestingLook&) = delete;
    // With a tint amount of 0 the saved colours come back unchanged, whatever the tint.
    ~RestingLook() { Disturb({}, Color::White, 0); }

    void Disturb(Vec2 offset, Color tint, float tintAmount) const {
        if (box) box->anchoredPosition = position + offset;
        for (const auto& [graphic, color] : colors) {
            if (graphic) graphic->color = Lerp(color, tint, tintAmount);
        }
    }

private:
    Ref<Transform> box;
    Vec2 position;
    std::vector<std::pair<Ref<Graphic>, Color>> colors;
};

}  // namespace

Routine AngryShake(Ref<SceneObject> picture, AngryStyle style, Color tint) {
    const RestingLook rest(*picture);
    const auto shake = [&](float progress) {
        // Half a sine wave: 0 at the start, 1 midway and 0 at the end, so shake and tint swell and
        // fade without a jump.
        const float envelope = std::sin(progress * Pi);
        const Vec2 phase = SwingRates * (progress * style.duration * style.shakeFrequency);
        const Vec2 swing{std::sin(phase.x), std::cos(phase.y)};
        rest.Disturb(swing * (envelope * style.shakeStrength), tint, envelope * style.tintStrength);
    };
    co_await Animate(style.duration, shake, Clock::Real);
}

}  // namespace afterhours
