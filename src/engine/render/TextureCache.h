#pragma once

#include <future>
#include <memory>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/render/Atlas.h"
#include "engine/render/Surface.h"

namespace afterhours {

// Keeps the surfaces that are being shown on the graphics card. A picture shown small is uploaded only as a halved
// copy of about its size on screen: that is as smooth as a mipmap, is cheaper to sample, and fits the atlas.
class TextureCache : public Object {
public:
    struct Placement {
        TextureRegion region;
        Rect ink;   // The part of the picture that is not transparent, in its own coordinates.
        Rect flat;  // The part around its middle that is all of one colour, as in most nine-slice pictures.
        Color flatColor;
    };

    TextureCache();

    // A shader that reads around its own point needs a texture that is `alone`. Good until the frame ends.
    const Placement& Place(const SharedSurface& surface, float texelsPerPixel, bool alone);
    // Says that it is about to be placed, so that the large files of a new screen are decoded side by side.
    void Expect(const SharedSurface& surface, float texelsPerPixel, bool alone);
    // Frees the textures whose pictures are gone, have not been shown for a while, or went with a scene.
    void EndFrame();
    int TextureCount() const { return textureCount; }

private:
    struct Key {
        const Surface* surface;
        int halvings;
        bool alone;

        bool operator==(const Key&) const = default;
    };

    struct Hash {
        std::size_t operator()(const Key& key) const { return std::hash<const void*>()(key.surface) + key.halvings; }
    };

    struct Entry {
        std::weak_ptr<const Surface> surface;
        std::unique_ptr<gl::Texture> texture;  // None in the atlas.
        Placement placement;
        int lastFrame = -1;  // Of those that this cache has ended.
        float lastShown = 0;
    };

    Entry Upload(const SharedSurface& surface, const Key& key);
    void Sweep(float now);
    std::shared_ptr<const Pixels> Read(const SharedSurface& surface);

    std::unordered_map<Key, Entry, Hash> entries;
    std::unordered_map<SharedSurface, std::future<std::shared_ptr<const Pixels>>> beingRead;
    Atlas atlas;
    int pagesNeeded = 1;
    bool atlasIsFresh = true;
    bool sceneWasUnloaded = false;
    int frame = 0;
    // The entries with a texture of their own, counted as they come and go: the statistics ask after every frame, and
    // the entries, most of them glyphs in the atlas, are hundreds.
    int textureCount = 0;
    // The entries are looked through only when one may have to go: a second after the last look, or as soon as a
    // texture has been unseen for long enough.
    float lastSwept = 0;
    float nextStale = 0;
    // A picture that grows or shrinks asks for one copy after another.
    SharedSurface lastRead;
    std::shared_ptr<const Pixels> lastPixels;
};

}  // namespace afterhours
