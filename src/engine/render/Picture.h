#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Surface.h"
#include "engine/scene/Asset.h"

namespace afterhours {

// A baked drawing, named by its path under assets/art, or a picture made at run time and owned by its maker. A
// drawing's file is not read until it is first shown.
class Picture final : public Asset {
public:
    // One transparent pixel.
    Picture();
    explicit Picture(SharedSurface surface) : surface(std::move(surface)) {}

    // None if no such drawing was baked. Game code asks Assets::Find<Picture>.
    static std::unique_ptr<Picture> Load(const std::string& name);

    // For video frames. The size may change.
    void SetPixels(Pixels pixels, bool opaque);
    void SetSurface(SharedSurface value) {
        surface = std::move(value);
        alphas.clear();
    }

    Vec2 Size() const { return {static_cast<float>(surface->width), static_cast<float>(surface->height)}; }
    bool IsOpaque() const { return surface->opaque; }
    // `point` runs from (0, 0) at the bottom left to (1, 1); outside there is nothing.
    float AlphaAt(Vec2 point) const;
    const SharedSurface& GetSurface() const { return surface; }

    Margins slice;  // The borders of a nine-slice picture, in pixels.
    Vec2 hotspot;   // Of a cursor, in pixels from the top left.

private:
    SharedSurface surface;
    mutable std::vector<std::uint8_t> alphas;
};

}  // namespace afterhours
