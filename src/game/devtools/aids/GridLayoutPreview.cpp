/*
 * Draws the outline of a grid, its padding and its cells as an overlay in screen space. Draw
 * builds one transform from the grid's local space to the screen and passes it to the helpers,
 * which work in local coordinates throughout. The container's outline goes into the list first,
 * then the padding, then the cells.
 */
#include "game/devtools/aids/GridLayoutPreview.h"

#include <limits>

#include "engine/core/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace afterhours {
namespace {

// Line by line, so that it turns with the grid.
void DrawWireRect(DrawList& list, const Affine& toScreen, const Rect& rect, Color color) {
    // Starts at the corner (0, 0) and goes through (1, 0), (1, 1) and (0, 1) back to it: four
    // lines, the last of which closes the outline.
    Vec2 from = toScreen.Map(rect.min);
    for (const Vec2 corner : {Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}, Vec2{0, 0}}) {
        const Vec2 to = toScreen.Map(rect.PointAt(corner));
        list.AddLine(from, to, color);
        from = to;
    }
}

}  // namespace

void GridLayoutPreview::Describe(Fields& fields) {
    fields("showOverlay", showOverlay)("targetGrid", targetGrid)("previewCount", previewCount);
    fields("showOccupied", showOccupied)("showEmptyPreview", showEmptyPreview)("showPadding", showPadding);
    fields("occupiedFill", occupiedFill)("occupiedBorder", occupiedBorder);
    fields("emptyFill", emptyFill)("emptyBorder", emptyBorder);
    fields("containerColor", containerColor)("paddingColor", paddingColor);
    fields("showCellIndex", showCellIndex)("labelColor", labelColor);
}

DrawOrder GridLayoutPreview::Order() const {
    // The greatest layer number there is, so that no other layer in screen space can be above it.
    return {.space = Space::Screen, .layer = std::numeric_limits<int>::max()};
}

void GridLayoutPreview::Draw(DrawList& list) const {
    if (!showOverlay || !targetGrid) return;
    const Canvas* canvas = RootCanvasOf(targetGrid);
    // Local points are taken to the world first and then through the canvas's view. Without a root
    // canvas the view is the identity, and world coordinates serve as screen coordinates.
    const Affine toScreen = (canvas ? canvas->View() : Affine{}) * targetGrid->GetTransform().LocalToWorld();
    DrawWireRect(list, toScreen, targetGrid->GetTransform().LocalRect(), containerColor);
    if (showPadding) DrawPaddingArea(list, toScreen);
    DrawAllCells(list, toScreen);
}

void GridLayoutPreview::DrawPaddingArea(DrawList& list, const Affine& toScreen) const {
    const Rect rect = targetGrid->GetTransform().LocalRect();
    const Margins& padding = targetGrid->padding;
    // Top, bottom, left and right, with y growing upwards: in a rectangle from (0, 0) of size
    // (100, 50), a top padding of 10 gives a band from y 40 to 50. The bands run the full width or
    // height, so they overlap at the corners, where a translucent colour looks denser.
    const Rect bands[] = {
        {{rect.min.x, rect.Max().y - padding.top}, {rect.size.x, padding.top}},
        {rect.min, {rect.size.x, padding.bottom}},
        {rect.min, {padding.left, rect.size.y}},
        {{rect.Max().x - padding.right, rect.min.y}, {padding.right, rect.size.y}},
    };
    for (const Rect& band : bands) {
        if (!band.IsEmpty()) list.AddQuad(toScreen, band, {paddingColor});
    }
}

void GridLayoutPreview::DrawAllCells(DrawList& list, const Affine& toScreen) const {
    const int children = static_cast<int>(targetGrid->Members().size());
    const bool occupied = children > 0;
    if (!(occupied ? showOccupied : showEmptyPreview)) return;
    // An empty grid is laid out as if it had previewCount children; a count of zero or less draws
    // no cells.
    const int count = occupied ? children : previewCount;
    for (int index = 0; index < count; ++index) {
        const Rect cell = targetGrid->CellRect(index, count);
        list.AddQuad(toScreen, cell, {occupied ? occupiedFill : emptyFill});
        DrawWireRect(list, toScreen, cell, occupied ? occupiedBorder : emptyBorder);
    }
}

}  // namespace afterhours
