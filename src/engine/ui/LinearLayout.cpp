/*
 * Lays children out in a row or a column. ExtentOf turns a child's wishes and the group's settings
 * into a minimum, a preferred size and a flexible share, which both Measure and Arrange use, so
 * that what the group asks for matches what it hands out. Along its direction the children divide
 * the room between them; across it each is sized alone.
 */
#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Parts.h"

namespace afterhours {

void LinearLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing)("controlWidth", controlWidth)("controlHeight", controlHeight);
    fields("expandWidth", expandWidth)("expandHeight", expandHeight);
}

void LinearLayout::AddInputs(Fingerprint& inputs) const {
    LayoutGroup::AddInputs(inputs);
    // The direction is left out, as only the constructor sets it.
    inputs.Add(spacing, controlWidth, controlHeight, expandWidth, expandHeight);
}

Extent LinearLayout::ExtentOf(const SceneObject& child, Axis axis) const {
    const bool expands = axis == Axis::X ? expandWidth : expandHeight;
    const bool controls = expands || (axis == Axis::X ? controlWidth : controlHeight);
    const SizeFitter* fitter = Working(Parts::Of(child).fitter);
    const float size = Along(child.GetTransform().Size(), axis);
    if (!controls && !(fitter && fitter->Fits(axis))) return {size, size};
    // Qualified, because the member Measure hides the free function.
    const auto wish = afterhours::Measure(child, axis);
    // Along the direction a child without a wish starts from zero, not from its present size, so
    // that repeated arranging does not build on the last result.
    if (!wish) return expands ? Extent{0, axis == direction ? 0 : size, 1} : Extent{size, size};
    // Only the child's own fitter sizes it here, so it does not shrink below what it prefers.
    if (!controls) return {wish->preferred, wish->preferred};
    return {wish->min, wish->preferred, expands ? std::max(wish->flexible, 1.f) : wish->flexible};
}

Extent LinearLayout::Measure(Axis axis) const {
    const auto members = Members();
    const auto combine = [&](float total, float each) {
        // Sizes add up along the direction, and the largest counts across it: three children of 50
        // with a spacing of 10 and a padding of 5 on each side need 180 along and 60 across.
        return axis == direction ? total + each : std::max(total, each);
    };
    Extent total;
    for (const SceneObject* child : members) {
        const Extent each = ExtentOf(*child, axis);
        total = {combine(total.min, each.min), combine(total.preferred, each.preferred)};
    }
    const float gaps = axis == direction && !members.empty() ? spacing * static_cast<float>(members.size() - 1) : 0;
    return {total.min + gaps + Padding(axis), total.preferred + gaps + Padding(axis)};
}

void LinearLayout::Arrange(Axis axis) const {
    axis == direction ? ArrangeAlong() : ArrangeAcross(axis);
}

void LinearLayout::ArrangeAlong() const {
    const auto members = Members();
    std::vector<Extent> extents;
    // Starts one gap short, because the loop adds a gap for each child.
    Extent total{-spacing, -spacing};
    for (const SceneObject* child : members) {
        const Extent& each = extents.emplace_back(ExtentOf(*child, direction));
        total = {total.min + each.min + spacing, total.preferred + each.preferred + spacing,
                 total.flexible + each.flexible};
    }
    const float room = Room(direction);
    // How far the children get from minimum to preferred: totals of 100 and 200 in a room of 150
    // give 0.5, so a child with 20 and 60 gets 40.
    const float granted = room >= total.preferred ? 1 : InverseLerp(total.min, total.preferred, room);
    // The room left over per unit of flexible: 300 for a preferred 200 and two units gives 50
    // each.
    const float share = total.flexible > 0 ? std::max(room - total.preferred, 0.f) / total.flexible : 0;
    float start = AlignedStart(direction, Lerp(total.min, total.preferred, granted) + share * total.flexible);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float size = Lerp(extents[i].min, extents[i].preferred, granted) + share * extents[i].flexible;
        Place(*members[i], direction, start, size);
        start += size + spacing;
    }
}

void LinearLayout::ArrangeAcross(Axis axis) const {
    const float room = Room(axis);
    for (SceneObject* child : Members()) {
        const Extent extent = ExtentOf(*child, axis);
        // A preferred 60 in a room of 100 stays 60, but fills all 100 if it is flexible.
        const float size = Clamp(room, extent.min, extent.flexible > 0 ? room : extent.preferred);
        Place(*child, axis, AlignedStart(axis, size), size);
    }
}

}  // namespace afterhours
