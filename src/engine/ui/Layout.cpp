/*
 * Keeps sizes and positions up to date by comparing fingerprints. Enabled controllers sit in one
 * shared list, and each remembers in arrangedFor the inputs it was last arranged for. When these
 * differ, Settle climbs to the outermost layout concerned, arranges from there down, first in X
 * and then in Y, and stores the new fingerprints. Measure tells groups and fitters what an object
 * asks for.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Parts.h"

namespace afterhours {
namespace {

// A layout may resize what holds another, so they are checked until all are at rest.
constexpr int MostPasses = 8;

struct ActiveLayouts {
    std::vector<LayoutController*> all;
};

// The outermost object whose layout has a say in this one's size.
SceneObject& LayoutRoot(SceneObject& object) {
    // An object that ignores layout, or is inactive, ends the climb and is its own root.
    SceneObject* parent = object.Parent();
    return parent && Working(Parts::Of(*parent).layout) && TakesPartInLayout(object) ? LayoutRoot(*parent) : object;
}

void Fit(const SceneObject& object, Axis axis) {
    const SizeFitter* fitter = Working(Parts::Of(object).fitter);
    if (!fitter || !fitter->Fits(axis)) return;
    Transform& transform = object.GetTransform();
    const float size = Along(transform.Size(), axis);
    const float wanted = Measure(object, axis).value_or(Extent{size, size}).preferred;
    // Adds the difference instead of setting the size, since sizeDelta is not the whole size while
    // the anchors are apart: at a size of 100 and a wish of 130 it grows by 30. The tolerance
    // keeps tiny rounding differences from changing the fingerprint.
    if (std::abs(wanted - size) > 0.001f) Along(transform.sizeDelta, axis) += wanted - size;
}

void ArrangeChildren(const SceneObject& object, Axis axis) {
    const LayoutGroup* group = Working(Parts::Of(object).layout);
    if (!group) return;
    // The group goes before the groups of its children, as those divide up the size that it has
    // just given them.
    group->Arrange(axis);
    for (const SceneObject* child : group->Members()) ArrangeChildren(*child, axis);
}

Fingerprint InputsOf(const LayoutController& controller) {
    Fingerprint inputs;
    inputs.Add(controller.GetTransform().Size());
    controller.AddInputs(inputs);
    return inputs;
}

// Runs after both axes, so that the fingerprints hold the final sizes; otherwise Settle would
// arrange the same tree again for the controllers below the root.
void MarkArranged(const SceneObject& object) {
    const Parts& parts = Parts::Of(object);
    if (parts.fitter) parts.fitter->arrangedFor = InputsOf(*parts.fitter);
    if (!Working(parts.layout)) return;
    parts.layout->arrangedFor = InputsOf(*parts.layout);
    for (const SceneObject* child : parts.layout->Members()) MarkArranged(*child);
}

// Widths come first, for the height of text depends on its width.
void Arrange(const SceneObject& root) {
    for (Axis axis : {Axis::X, Axis::Y}) {
        Fit(root, axis);
        ArrangeChildren(root, axis);
    }
    MarkArranged(root);
}

void Settle(auto isConcerned) {
    bool changed = true;
    // Controllers still unsettled after the last pass keep an outdated fingerprint, so the next
    // call goes on with them.
    for (int pass = 0; changed && pass < MostPasses; ++pass) {
        changed = false;
        for (LayoutController* controller : Service<ActiveLayouts>().all) {
            if (!isConcerned(controller->Owner()) || controller->arrangedFor == InputsOf(*controller)) continue;
            Arrange(LayoutRoot(controller->Owner()));
            // Also covers a controller that the walk from the root does not reach, which would
            // otherwise count as changed in every pass.
            controller->arrangedFor = InputsOf(*controller);
            changed = true;
        }
    }
}

std::optional<Extent> MeasureContent(const Parts& parts, Axis axis) {
    if (Working(parts.layout)) return parts.layout->Measure(axis);
    // The graphics are asked in order, and the first working one with an answer decides.
    for (const Graphic* graphic : parts.graphics) {
        if (auto extent = Working(graphic) ? graphic->Measure(axis) : std::nullopt) return extent;
    }
    return std::nullopt;
}

void Override(float& value, Vec2 setting, Axis axis) {
    if (Along(setting, axis) >= 0) value = Along(setting, axis);
}

}  // namespace

void RebuildLayout(ObjectOf object) {
    if (!object) return;
    // Takes in the controllers under the object and those whose outermost layout holds it.
    Settle([&](SceneObject& each) { return each.IsWithin(object) || object->IsWithin(LayoutRoot(each)); });
}

void UpdateLayouts() {
    Settle([](const SceneObject&) { return true; });
}

std::optional<Extent> Measure(const SceneObject& object, Axis axis) {
    const Parts& parts = Parts::Of(object);
    const std::optional<Extent> content = MeasureContent(parts, axis);
    const LayoutElement* element = Working(parts.element);
    if (!element) return content;
    const bool saysNothing =
        std::ranges::all_of(std::array{element->minSize, element->preferredSize, element->flexible},
                            [&](Vec2 setting) { return Along(setting, axis) < 0; });
    // A maxSize alone is no answer: without content there is nothing for it to limit.
    if (!content && saysNothing) return std::nullopt;

    Extent extent = content.value_or(Extent{});
    Override(extent.preferred, element->preferredSize, axis);
    if (const float max = Along(element->maxSize, axis); max >= 0) extent.preferred = std::min(extent.preferred, max);
    // The content's minimum yields to the limit, but the element's own minSize wins over it: a
    // preferred 500 with a maxSize of 300 gives 300, and a minSize of 350 then raises both to 350.
    extent.min = std::min(extent.min, extent.preferred);
    Override(extent.min, element->minSize, axis);
    Override(extent.flexible, element->flexible, axis);
    extent.preferred = std::max(extent.preferred, extent.min);
    return extent;
}

void AddMeasureInputs(const SceneObject& object, Fingerprint& inputs) {
    const Parts& parts = Parts::Of(object);
    for (const Graphic* graphic : parts.graphics) {
        if (Working(graphic)) graphic->AddMeasureInputs(inputs);
    }
    if (const LayoutElement* element = Working(parts.element)) {
        inputs.Add(element->minSize, element->preferredSize, element->maxSize, element->flexible);
    }
}

bool TakesPartInLayout(const SceneObject& child) {
    if (!child.IsActive() || child.IsDying()) return false;
    const LayoutElement* element = Working(Parts::Of(child).element);
    return !element || !element->ignoreLayout;
}

void LayoutController::OnEnabled() {
    // Makes the next pass arrange it even if nothing changed while it was disabled.
    arrangedFor = {};
    Service<ActiveLayouts>().all.push_back(this);
}

void LayoutController::OnDisabled() {
    std::erase(Service<ActiveLayouts>().all, this);
}

void LayoutElement::Describe(Fields& fields) {
    fields("ignoreLayout", ignoreLayout)("minSize", minSize)("preferredSize", preferredSize);
    fields("maxSize", maxSize)("flexible", flexible);
}

void LayoutElement::OnCreated() {
    // Stays entered while disabled, so readers pass it through Working.
    Parts::Edit(*this).element = this;
}

void LayoutElement::OnDestroyed() {
    Parts::Leave(&Parts::element, *this);
}

void SizeFitter::Describe(Fields& fields) {
    fields("width", width)("height", height);
}

void SizeFitter::OnCreated() {
    Parts::Edit(*this).fitter = this;
}

void SizeFitter::OnDestroyed() {
    Parts::Leave(&Parts::fitter, *this);
}

void SizeFitter::AddInputs(Fingerprint& inputs) const {
    inputs.Add(width, height);
    AddMeasureInputs(Owner(), inputs);
}

}  // namespace afterhours
