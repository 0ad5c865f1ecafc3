/*
 * Turns an object's height on the map into a drawing order, once for things that stand still and
 * in each late update for those that move.
 */
#include "game/search/map/DepthSorted.h"

#include "engine/core/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace afterhours {

void DepthSorted::Describe(Fields& fields) {
    fields("moves", moves);
}

void DepthSorted::OnFirstFrame() {
    Sort();
    SetEnabled(moves);
}

void DepthSorted::Sort() {
    constexpr float OrdersPerUnit = 100;
    // The lower on the map, the higher the order: y = 2.5 gives -250, y = -1 gives 100. Three
    // sprites there take 100 to 102, and their lettering 103.
    int order = RoundToInt(-GetTransform().Position().y * OrdersPerUnit);
    for (SpriteRenderer* sprite : Owner().GetAllInChildren<SpriteRenderer>()) {
        if (sprite->sortingLayer == StandingLayer) sprite->sortingOrder = order++;
    }
    for (Canvas* lettering : Owner().GetAllInChildren<Canvas>()) {
        if (lettering->worldSpace && lettering->sortingLayer == StandingLayer) lettering->sortingOrder = order;
    }
}

}  // namespace afterhours
