/*
 * Makes pictures from an index of baked drawings, or from pixels handed over at run time. Loading
 * takes size, opacity, slice and hotspot from the index and leaves the decoding to a function
 * given to the surface. Hit tests use a table of alphas that is filled on first need and emptied
 * whenever the surface is replaced.
 */
#include "engine/render/Picture.h"

#include <sstream>
#include <unordered_map>

#include "engine/core/Service.h"

namespace afterhours {
namespace {

// What the bake knows of each drawing, so that none has to be opened to be laid out.
struct Index {
    struct Entry {
        int width = 0;
        int height = 0;
        bool opaque = false;
        Margins slice;
        Vec2 hotspot;
    };

    Index() {
        std::istringstream lines(Assets::ReadFile("art/index.txt"));
        std::string name;
        // Fields are split at white space and opaque is 0 or 1. Reading stops at the first entry
        // that does not parse, and of two entries with one name the later wins.
        for (Entry entry; lines >> name >> entry.width >> entry.height >> entry.opaque >> entry.slice.left >>
                          entry.slice.top >> entry.slice.right >> entry.slice.bottom >> entry.hotspot.x >>
                          entry.hotspot.y;) {
            entries[name] = entry;
        }
    }

    std::unordered_map<std::string, Entry> entries;
};

Pixels ReadDrawing(const std::string& file) {
    Pixels pixels = Pixels::DecodeWebp(Assets::ReadFile(file));
    // The decoder reports failure as an empty image, which becomes an exception here.
    if (pixels.data.empty()) throw DataError(file + " is damaged; build or install the game again");
    return pixels;
}

}  // namespace

Picture::Picture() : Picture(std::make_shared<Surface>(Pixels(1, 1), false)) {}

std::unique_ptr<Picture> Picture::Load(const std::string& name) {
    const auto& entries = Service<Index>().entries;
    const auto found = entries.find(name);
    if (found == entries.end()) return nullptr;
    const Index::Entry& entry = found->second;
    // Holds the path by value, because it may run after this method has returned.
    const auto read = [file = "art/" + name + ".webp"] { return ReadDrawing(file); };
    auto picture = std::make_unique<Picture>(
        std::make_shared<Surface>(entry.width, entry.height, entry.opaque, read, Surface::Storage::File));
    picture->slice = entry.slice;
    picture->hotspot = entry.hotspot;
    return picture;
}

void Picture::SetPixels(Pixels pixels, bool opaque) {
    // Keeps width and height at least 1, which the clamping in AlphaAt relies on.
    if (pixels.data.empty()) pixels = Pixels(1, 1);
    surface = std::make_shared<Surface>(std::move(pixels), opaque);
    alphas.clear();
}

float Picture::AlphaAt(Vec2 point) const {
    // Written as a negation so that NaN counts as outside too.
    if (!(point.x >= 0 && point.y >= 0 && point.x <= 1 && point.y <= 1)) return 0;
    if (IsOpaque()) return 1;
    if (alphas.empty()) {
        const auto pixels = surface->Read();
        for (const Pixel pixel : pixels->data) alphas.push_back(pixel.a);
        // Pads with transparent pixels if the surface gave fewer than its size promises, so that
        // the index below stays in range.
        alphas.resize(static_cast<std::size_t>(surface->width) * surface->height);
    }
    const int x = std::min(FloorToInt(point.x * surface->width), surface->width - 1);
    // Rows run from the top but the point's y from the bottom. With 4 rows, y = 1 gives row 0, and
    // y = 0 gives 4, which is brought back to 3.
    const int y = std::min(FloorToInt((1 - point.y) * surface->height), surface->height - 1);
    return alphas[y * surface->width + x] / 255.f;
}

}  // namespace afterhours
