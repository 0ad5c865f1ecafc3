/*
 * Lets a test draw through the engine and check the colours that come out. Draw and Fill put a
 * Sketch into the scene, which runs its stored function when it is drawn. Shoot keeps a screenshot
 * and At reads from it, so a test must shoot again to see later changes.
 */
#pragma once

#include <functional>
#include <ostream>

#include "engine/platform/Display.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace afterhours {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << "rgb(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ")";
}

MATCHER_P(LooksLike, color, "looks like #" + color.HexRgb()) {
    // A channel of 0.5 is 127.5 as a byte, so 124 to 131 pass. Alpha is not compared.
    const auto near = [](int byte, float channel) { return std::abs(byte - channel * 255) <= 4; };
    return near(arg.r, color.r) && near(arg.g, color.g) && near(arg.b, color.b);
}

// Draws whatever a test tells it to.
class Sketch final : public Drawable {
public:
    DrawOrder Order() const override { return order; }
    void Draw(DrawList& list) const override { draw(list); }

    DrawOrder order;
    std::function<void(DrawList&)> draw;
};

// For tests that look at what is really drawn.
class PixelTest : public EngineTest {
protected:
    static Sketch& Draw(std::function<void(DrawList&)> draw, DrawOrder order = {Space::Screen}) {
        Sketch& sketch = SceneObject::Create("Sketch").Add<Sketch>();
        sketch.draw = std::move(draw);
        sketch.order = order;
        return sketch;
    }

    static Sketch& Fill(Rect rect, Paint paint, DrawOrder order = {Space::Screen}) {
        // Captured by value, because the function runs after Fill has returned.
        return Draw([=](DrawList& list) { list.AddQuad({}, rect, paint); }, order);
    }

    void Shoot() { shot = Screenshot(); }

    // Of the last shot, in screen units.
    Pixel At(float x, float y) const {
        // Here y counts up from the bottom while rows count down from the top: y = 0 reads row
        // height - 1.
        return shot.At(FloorToInt(x * shot.width / ScreenSize.x),
                       shot.height - 1 - FloorToInt(y * shot.height / ScreenSize.y));
    }

    Pixels shot;
};

}  // namespace afterhours
