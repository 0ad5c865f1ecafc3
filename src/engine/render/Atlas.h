#pragma once

#include <deque>
#include <vector>

#include "engine/render/Gl.h"

namespace afterhours {

// Where a surface's pixels are on the graphics card. `area` is in texture coordinates, from the top left.
struct TextureRegion {
    GLuint texture = 0;
    Rect area{{0, 0}, {1, 1}};
};

// Packs small pictures and glyphs into shared textures, so that they are drawn together. Nothing is taken out of it:
// when it has outgrown what is shown, it is cleared and fills again.
class Atlas {
public:
    static bool Accepts(const Pixels& pixels);

    TextureRegion Add(const Pixels& pixels);
    int PageCount() const { return static_cast<int>(pages.size()); }
    void Clear();

private:
    struct Shelf {
        gl::Texture* page;
        int top;
        int height;
        int filled = 0;
    };

    Shelf& ShelfFor(int width, int height);

    std::deque<gl::Texture> pages;
    std::vector<Shelf> shelves;
};

}  // namespace afterhours
