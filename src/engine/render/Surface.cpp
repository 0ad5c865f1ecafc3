/*
 * Hands out pixels that are either held in memory or made by a source on demand. Settle turns a
 * source of the Kept kind into held pixels, so Read calls the source itself only for the other
 * kinds.
 */
#include "engine/render/Surface.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace afterhours {

Surface::Surface(Pixels pixels, bool opaque)
    : width(pixels.width), height(pixels.height), opaque(opaque), kept(std::make_shared<Pixels>(std::move(pixels))) {}

Surface::Surface(int width, int height, bool opaque, Source source, Storage storage)
    : width(width), height(height), opaque(opaque), source(std::move(source)), storage(storage) {}

std::shared_ptr<const Pixels> Surface::Read() const {
    Settle();
    try {
        return kept ? kept : std::make_shared<Pixels>(source());
    } catch (const DataError& error) {
        Log::Error(error.what());
        // The result is 1 by 1 whatever width and height say, so readers must take the size from
        // the pixels.
        return std::make_shared<Pixels>(1, 1);
    }
}

std::shared_ptr<const Pixels> Surface::TryRead() const {
    try {
        return std::make_shared<Pixels>(source());
    } catch (const DataError&) {
        return nullptr;
    }
}

void Surface::Settle() const {
    if (kept || storage != Storage::Kept) return;
    kept = std::make_shared<Pixels>(source());
    // The source will not be called again, so whatever it captured is let go.
    source = nullptr;
}

}  // namespace afterhours
