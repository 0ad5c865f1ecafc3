/*
 * Places members in equal cells, filling each row before the next. Measuring and arranging share
 * Span and CellStart, and both rest on ColumnCount. Unless the columns are fixed, that count
 * follows from the width, so the width must be settled before the height is measured.
 */
#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutGroup.h"

namespace afterhours {

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize)("spacing", spacing)("columns", columns);
}

void GridLayout::AddInputs(Fingerprint& inputs) const {
    LayoutGroup::AddInputs(inputs);
    inputs.Add(cellSize, spacing, columns);
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    // The last column needs no gap after it, so one gap is added to the room: 320 with cells of
    // 100 and gaps of 10 gives 330.01 / 110, thus 3. The 0.01 keeps rounding from losing a column
    // that just fits.
    return std::max(1, FloorToInt((Room(Axis::X) + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.f)));
}

float GridLayout::Span(Axis axis, int count) const {
    if (count == 0) return 0;
    const int cells = axis == Axis::X ? std::min(count, ColumnCount()) : (count - 1) / ColumnCount() + 1;
    return static_cast<float>(cells) * Along(cellSize + spacing, axis) - Along(spacing, axis);
}

float GridLayout::CellStart(Axis axis, int index, int count) const {
    const int cell = axis == Axis::X ? index % ColumnCount() : index / ColumnCount();
    return AlignedStart(axis, Span(axis, count)) + static_cast<float>(cell) * Along(cellSize + spacing, axis);
}

Rect GridLayout::CellRect(int index, int count) const {
    // CellStart counts down from the top edge while y grows upward, and a Rect starts at its lower
    // corner, hence the minus and the extra cell height.
    const Vec2 offset{CellStart(Axis::X, index, count), -CellStart(Axis::Y, index, count) - cellSize.y};
    return {GetTransform().LocalRect().PointAt({0, 1}) + offset, cellSize};
}

Extent GridLayout::Measure(Axis axis) const {
    const float size = Span(axis, static_cast<int>(Members().size())) + Padding(axis);
    const bool mayNarrow = axis == Axis::X && columns <= 0;
    // A grid with free columns can shrink to a width of one cell.
    return {mayNarrow ? std::min(size, cellSize.x + Padding(axis)) : size, size};
}

void GridLayout::Arrange(Axis axis) const {
    const auto members = Members();
    const int count = static_cast<int>(members.size());
    for (int i = 0; i < count; ++i) Place(*members[i], axis, CellStart(axis, i, count), Along(cellSize, axis));
}

}  // namespace afterhours
