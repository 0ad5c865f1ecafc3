#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace afterhours {

class GridLayout;

// Draws a grid's container, padding and cells over everything else, so that a grid can be arranged before it has
// children. It stays off until `showOverlay` is set.
class GridLayoutPreview final : public Drawable {
public:
    void Describe(Fields& fields) override;
    DrawOrder Order() const override;
    void Draw(DrawList& list) const override;

    bool showOverlay = false;

private:
    void DrawPaddingArea(DrawList& list, const Affine& toScreen) const;
    void DrawAllCells(DrawList& list, const Affine& toScreen) const;

    Ref<GridLayout> targetGrid;
    bool showOccupied = true;
    bool showEmptyPreview = true;
    int previewCount = 8;
    bool showPadding = true;
    Color occupiedFill{1, 0.55f, 0.1f, 0.22f};
    Color occupiedBorder{1, 0.65f, 0.1f, 0.9f};
    Color emptyFill{0.25f, 0.85f, 0.35f, 0.12f};
    Color emptyBorder{0.25f, 0.85f, 0.35f, 0.55f};
    Color containerColor{0.3f, 0.65f, 1, 0.8f};
    Color paddingColor{0.8f, 0.3f, 1, 0.18f};
    // Level data may set these two, but cells are drawn without numbers.
    bool showCellIndex = true;
    Color labelColor;
};

}  // namespace afterhours
