/*
 * Packs padded pictures left to right on shelves, which are stacked down square pages. Add pads a
 * picture, has ShelfFor find or open a shelf, writes the pixels there and returns their place as a
 * fraction of the page. Shelves point at their pages, so both are dropped together.
 */
#include "engine/render/Atlas.h"

namespace afterhours {
namespace {

constexpr int PageSize = 2048;
constexpr int LongestSide = 1024;
constexpr int TallestSide = 320;
constexpr int LargestArea = 320 * 320;
constexpr int ShelfStep = 16;

// Repeats the edges once all round, so that filtering never reaches a neighbour.
Pixels Padded(const Pixels& pixels) {
    Pixels padded(pixels.width + 2, pixels.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        const Pixel* row = &pixels.At(0, Clamp(y - 1, 0, pixels.height - 1));
        padded.At(0, y) = row[0];
        std::copy_n(row, pixels.width, &padded.At(1, y));
        padded.At(padded.width - 1, y) = row[pixels.width - 1];
    }
    return padded;
}

Vec2 OnPage(int x, int y) {
    return Vec2{static_cast<float>(x), static_cast<float>(y)} / PageSize;
}

}  // namespace

bool Atlas::Accepts(const Pixels& pixels) {
    // The area limit binds before both sides do: at 1024 wide, a picture may be 100 tall.
    return pixels.width <= LongestSide && pixels.height <= TallestSide && pixels.width * pixels.height <= LargestArea;
}

TextureRegion Atlas::Add(const Pixels& pixels) {
    const Pixels padded = Padded(pixels);
    // Rounding up lets similar heights share shelves: 21 rows are padded to 23 and take 32.
    Shelf& shelf = ShelfFor(padded.width, (padded.height + ShelfStep - 1) / ShelfStep * ShelfStep);
    const int left = std::exchange(shelf.filled, shelf.filled + padded.width);
    shelf.page->Write(left, shelf.top, padded);
    // The region leaves out the border that Padded added.
    return {shelf.page->Id(), {OnPage(left + 1, shelf.top + 1), OnPage(pixels.width, pixels.height)}};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves) {
        // A height of 32 accepts shelves from 32 to 48, which bounds the waste.
        const bool snug = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (snug && shelf.filled + width <= PageSize) return shelf;
    }
    int top = shelves.empty() ? PageSize : shelves.back().top + shelves.back().height;
    if (top + height > PageSize) {
        pages.emplace_back(PixelSize{PageSize, PageSize});
        top = 0;
    }
    return shelves.emplace_back(Shelf{&pages.back(), top, height});
}

void Atlas::Clear() {
    shelves.clear();
    pages.clear();
}

}  // namespace afterhours
