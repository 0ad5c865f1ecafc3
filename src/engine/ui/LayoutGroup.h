#pragma once

#include <vector>

#include "engine/ui/Align.h"
#include "engine/ui/Layout.h"

namespace afterhours {

// Places the active children of its object, in their order.
class LayoutGroup : public LayoutController {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void AddInputs(Fingerprint& inputs) const override;

    virtual Extent Measure(Axis axis) const = 0;
    virtual void Arrange(Axis axis) const = 0;
    std::vector<SceneObject*> Members() const;

    Margins padding;
    Align align = Align::TopLeft;

protected:
    float Padding(Axis axis) const;
    // The size within the padding.
    float Room(Axis axis) const;
    // Where something of this size starts when it is aligned, from the left or the top edge.
    float AlignedStart(Axis axis, float size) const;
    static void Place(SceneObject& child, Axis axis, float start, float size);
};

// A row or a column. Children keep their own sizes unless the group controls or expands them.
class LinearLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    void AddInputs(Fingerprint& inputs) const override;
    Extent Measure(Axis axis) const override;
    void Arrange(Axis axis) const override;

    float spacing = 0;
    // Children get the size that they prefer.
    bool controlWidth = false;
    bool controlHeight = false;
    // Children fill the group.
    bool expandWidth = false;
    bool expandHeight = false;

protected:
    explicit LinearLayout(Axis direction) : direction(direction) {}

private:
    Extent ExtentOf(const SceneObject& child, Axis axis) const;
    void ArrangeAlong() const;
    void ArrangeAcross(Axis axis) const;

    Axis direction;
};

class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Axis::X) {}
};

class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Axis::Y) {}
};

// Equal cells, filled row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    void AddInputs(Fingerprint& inputs) const override;
    Extent Measure(Axis axis) const override;
    void Arrange(Axis axis) const override;

    int ColumnCount() const;
    // Where a cell of a grid of `count` cells lies, in the object's own space.
    Rect CellRect(int index, int count) const;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 0;  // 0: as many as fit.

private:
    float Span(Axis axis, int count) const;
    float CellStart(Axis axis, int index, int count) const;
};

}  // namespace afterhours
