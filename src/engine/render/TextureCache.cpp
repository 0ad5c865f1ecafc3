/*
 * Uploads surfaces on demand and remembers where each one went, in a shared atlas or in a texture
 * of its own. Expect may start decoding a file on another thread, Place takes the result through
 * Upload and Read, and EndFrame closes the frame and sweeps out entries. One surface can have
 * several entries, one for each pairing of halvings and `alone`. Entries hold surfaces weakly, so
 * the cache does not keep a picture alive just because it was uploaded.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"

namespace afterhours {
namespace {

constexpr float SecondsKeptUnseen = 30;
// How late at most the texture of a picture that is gone is freed.
constexpr float SecondsBetweenSweeps = 1;
constexpr int MostHalvings = 6;
constexpr int TexelsWorthAThread = 256 * 256;
// Bilinear filtering starts to skip texels at two to a pixel.
constexpr float DensestFine = 1.75f;
constexpr float DensestCoarse = 1.4f;
constexpr int LowestFineQuality = 2;

int HalvingsFor(float texelsPerPixel) {
    if (texelsPerPixel <= DensestCoarse) return 0;
    const float densest = Display::QualityLevel() >= LowestFineQuality ? DensestFine : DensestCoarse;
    return Clamp(CeilToInt(std::log2(texelsPerPixel / densest)), 0, MostHalvings);
}

// With a margin of one texel, into which filtering spreads the edge.
Rect InkOf(const Pixels& pixels) {
    int left = pixels.width, right = 0, top = pixels.height, bottom = 0;
    for (int y = 0; y < pixels.height; ++y) {
        const Pixel* row = &pixels.At(0, y);
        int first = 0, end = pixels.width;
        while (first < end && row[first].a == 0) ++first;
        while (first < end && row[end - 1].a == 0) --end;
        // A row without ink must not move the edges, or its `first` and `end` would widen the box.
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (left >= right) return {};
    // Rows count from the top but the result counts from the bottom. In a 100 by 50 picture with
    // ink in columns 10 to 19 and rows 5 to 14, the box starts at (0.09, 0.68) and measures 0.12
    // by 0.24, margin included. The margin may reach outside 0 to 1.
    const Vec2 texel{1.f / pixels.width, 1.f / pixels.height};
    return {Vec2{left - 1.f, pixels.height - bottom - 1.f} * texel,
            Vec2{right - left + 2.f, bottom - top + 2.f} * texel};
}

// Grows a box from the middle, a row or column at a time, for as long as it meets only the middle's colour.
Rect FlatPartOf(const Pixels& pixels) {
    int left = pixels.width / 2, right = left, top = pixels.height / 2, bottom = top;
    const Pixel middle = pixels.At(left, top);
    const auto isFlat = [&](int fromX, int toX, int fromY, int toY) {
        if (fromX < 0 || fromY < 0 || toX >= pixels.width || toY >= pixels.height) return false;
        for (int y = fromY; y <= toY; ++y) {
            // The span holds toX - fromX + 1 pixels, so a count of toX - fromX or less means that
            // at least one differs.
            if (std::count(&pixels.At(fromX, y), &pixels.At(toX, y) + 1, middle) <= toX - fromX) return false;
        }
        return true;
    };
    // Stops after a round in which no side moved. The -1 lets the first round run, since the box
    // starts with a girth of 0.
    for (int girth = -1; std::exchange(girth, right - left + bottom - top) != right - left + bottom - top;) {
        if (isFlat(left - 1, left - 1, top, bottom)) --left;
        if (isFlat(right + 1, right + 1, top, bottom)) ++right;
        if (isFlat(left, right, top - 1, top - 1)) --top;
        if (isFlat(left, right, bottom + 1, bottom + 1)) ++bottom;
    }
    const Vec2 texel{1.f / pixels.width, 1.f / pixels.height};
    return {Vec2{left + 0.f, pixels.height - bottom - 1.f} * texel,
            Vec2{right - left + 1.f, bottom - top + 1.f} * texel};
}

// Pixel colours are premultiplied, so dividing by alpha both undoes that and scales to 0 to 1: red
// 64 at alpha 128 becomes 0.5. Zero alpha is handled apart, as it cannot be divided by.
Color MiddleColorOf(const Pixels& pixels) {
    const Pixel middle = pixels.At(pixels.width / 2, pixels.height / 2);
    const float alpha = middle.a;
    return middle.a == 0 ? Color::Clear : Color{middle.r / alpha, middle.g / alpha, middle.b / alpha, alpha / 255};
}

}  // namespace

TextureCache::TextureCache() {
    Scenes::OnUnloaded().Subscribe(this, [this](const std::string&) { sceneWasUnloaded = true; });
}

const TextureCache::Placement& TextureCache::Place(const SharedSurface& surface, float texelsPerPixel, bool alone) {
    const Key key{surface.get(), HalvingsFor(texelsPerPixel), alone};
    Entry& entry = entries[key];
    // True for a new entry, and also for an old one whose surface died and whose address a new
    // surface now has. Without this check the newcomer would show the old picture.
    if (entry.surface.expired()) {
        Entry fresh = Upload(surface, key);
        textureCount += (fresh.texture != nullptr) - (entry.texture != nullptr);
        entry = std::move(fresh);
    }
    entry.lastFrame = frame;
    entry.lastShown = Time::Now(Clock::Real);
    return entry.placement;
}

void TextureCache::Expect(const SharedSurface& surface, float texelsPerPixel, bool alone) {
    if (!surface->IsFile() || surface->width * surface->height < TexelsWorthAThread || surface == lastRead) return;
    if (entries.contains({surface.get(), HalvingsFor(texelsPerPixel), alone}) || beingRead.contains(surface)) return;
    // The map's key holds the surface, which keeps it alive while the thread works on the bare
    // pointer.
    beingRead[surface] = std::async(std::launch::async, &Surface::TryRead, surface.get());
}

TextureCache::Entry TextureCache::Upload(const SharedSurface& surface, const Key& key) {
    std::shared_ptr<const Pixels> pixels = Read(surface);
    for (int step = 0; step < key.halvings; ++step) pixels = std::make_shared<Pixels>(pixels->Halved());
    Entry entry{surface};
    // Ink is a fraction of the picture, so measuring it on the halved copy still fits the full
    // one.
    entry.placement.ink = surface->opaque ? WholePicture : InkOf(*pixels);
    if (!key.alone && Atlas::Accepts(*pixels)) {
        entry.placement.region = atlas.Add(*pixels);
        entry.placement.flat = FlatPartOf(*pixels);
        entry.placement.flatColor = MiddleColorOf(*pixels);
    } else {
        entry.texture = std::make_unique<gl::Texture>(PixelSize{pixels->width, pixels->height}, pixels->data.data());
        entry.placement.region.texture = entry.texture->Id();
    }
    return entry;
}

std::shared_ptr<const Pixels> TextureCache::Read(const SharedSurface& surface) {
    // Other halvings of the surface read last start from the same full-size pixels, without
    // decoding them again.
    if (std::exchange(lastRead, surface) == surface) return lastPixels;
    auto reading = beingRead.extract(surface);
    lastPixels = reading ? reading.mapped().get() : nullptr;
    // A failed early read yields null. Reading again here logs the reason and still gives pixels
    // to upload.
    if (!lastPixels) lastPixels = surface->Read();
    return lastPixels;
}

void TextureCache::EndFrame() {
    // Destroying a future from std::async waits for its thread, so no decoding outlives the frame
    // that expected it.
    beingRead.clear();
    // The first frame after a clear shows how many pages the current pictures really take. Once
    // later additions need more, say a third page where two sufficed, the atlas is emptied and the
    // next frame refills it with only what it shows.
    if (std::exchange(atlasIsFresh, false)) pagesNeeded = std::max(atlas.PageCount(), 1);
    if (atlas.PageCount() > pagesNeeded) {
        atlas.Clear();
        atlasIsFresh = true;
    }
    const float now = Time::Now(Clock::Real);
    // The test for `now < lastSwept` covers a clock that has gone back, which would otherwise hold
    // off sweeps.
    if (atlasIsFresh || sceneWasUnloaded || now >= nextStale || now < lastSwept ||
        now - lastSwept >= SecondsBetweenSweeps) {
        Sweep(now);
    }
    // Must follow the sweep, which knows the entries placed in this frame by their number being
    // equal to `frame`.
    ++frame;
}

void TextureCache::Sweep(float now) {
    nextStale = std::numeric_limits<float>::infinity();
    for (auto each = entries.begin(); each != entries.end();) {
        Entry& entry = each->second;
        const bool stale = entry.lastFrame != frame && (sceneWasUnloaded || now - entry.lastShown > SecondsKeptUnseen);
        // Atlas entries do not go stale one by one. They all go when the atlas was cleared, even
        // those just shown, because their regions no longer hold their pixels.
        const bool drop = entry.surface.expired() || (entry.texture ? stale : atlasIsFresh);
        if (!drop && entry.texture) nextStale = std::min(nextStale, entry.lastShown + SecondsKeptUnseen);
        if (drop) textureCount -= entry.texture != nullptr;
        each = drop ? entries.erase(each) : std::next(each);
    }
    sceneWasUnloaded = false;
    lastSwept = now;
}

}  // namespace afterhours
