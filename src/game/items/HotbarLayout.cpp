/*
 * Sizes the hotbar's slots and, if allowed, arranges their container as a row at the bottom centre
 * of its parent. ApplyTo works on whatever children exist at the time, so it has to run after the
 * slots are made.
 */
#include "game/items/HotbarLayout.h"

#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutGroup.h"

namespace afterhours {
namespace {

constexpr Vec2 BottomCenter{0.5f, 0};

void SpaceEvenly(SceneObject& container, Vec2 slotSize, float spacing) {
    if (auto* grid = container.Get<GridLayout>()) {
        grid->cellSize = slotSize;
        grid->spacing = {spacing, spacing};
        return;
    }
    // A container with a linear layout of its own keeps it, whichever direction it has.
    if (!container.Get<LinearLayout>()) container.Add<HorizontalLayout>();
    for (LinearLayout* line : container.GetAll<LinearLayout>()) {
        line->spacing = spacing;
        // Otherwise the layout could override the size that ApplyTo has just given the slots.
        line->controlWidth = line->controlHeight = line->expandWidth = line->expandHeight = false;
    }
}

}  // namespace

void HotbarLayout::Describe(Fields& fields) {
    fields("autoConfigureSlotContainerLayout", autoConfigureSlotContainerLayout);
    fields("androidSlotSize", androidSlotSize)("androidSlotSpacing", androidSlotSpacing)("bottomOffset", bottomOffset);
}

void HotbarLayout::ApplyTo(SceneObject& container) const {
    for (SceneObject* slot : container.Children()) slot->GetTransform().SetSize(androidSlotSize);
    if (!autoConfigureSlotContainerLayout) return;
    SpaceEvenly(container, androidSlotSize, androidSlotSpacing);
    Transform& transform = container.GetTransform();
    // With anchor and pivot both at the bottom centre, an offset of 20 leaves 20 units below the
    // row.
    transform.SetAnchor(BottomCenter);
    transform.pivot = BottomCenter;
    transform.anchoredPosition.y = bottomOffset;
}

}  // namespace afterhours
