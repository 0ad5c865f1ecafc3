/*
 * Converts premultiplied pixels into an SDL surface that frees itself, or gives a null one if SDL
 * cannot create it.
 */
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/Pixels.h"

namespace afterhours {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A copy with straight alpha, as icons and cursors want it.
inline SdlSurface ToSdlSurface(const Pixels& pixels) {
    SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    if (!surface) return surface;
    // Pixels are written straight through, as rows of 4-byte pixels need no padding.
    auto* out = static_cast<Pixel*>(surface->pixels);
    for (const Pixel pixel : pixels.data) {
        // Undoes the premultiplication: 64 at alpha 128 becomes 64 * 255 / 128 = 127. A channel
        // must not exceed its alpha, or the result would not fit a byte; zero alpha gives 0
        // instead of a division by zero.
        const auto straight = [&](int channel) { return static_cast<Uint8>(pixel.a ? channel * 255 / pixel.a : 0); };
        *out++ = {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
    }
    return surface;
}

}  // namespace afterhours
