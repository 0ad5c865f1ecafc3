/*
 * Puts one picture just outside the screen, moves it towards its landing as progress is fed in,
 * and can turn it white. The constructor works out the start and places the picture there.
 * Whitening needs PrepareGraphicWhitening first, since ApplyWhitenAmount works through the states
 * recorded by it.
 */
#include "game/cast/scenes/transition/RuntimeActor.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

namespace afterhours {
namespace {

// Only the axis of the chosen edge is replaced; the other keeps the landing's value. For a layer
// 1920 wide, a picture 200 wide and a margin of 50, Left gives x = -((1920 + 200) / 2 + 50) =
// -1110. The absolute size covers mirrored pictures with negative scale.
Vec2 CalculateStartPosition(const FlyInActorDefinition& row, const Transform& actor, Vec2 screen, Vec2 margin) {
    const Vec2 size = actor.Size() * actor.scale;
    const Vec2 outside = (screen + Vec2{std::abs(size.x), std::abs(size.y)}) * 0.5f + margin;
    Vec2 start = row.targetAnchoredPosition;
    switch (row.edge) {
        case ScreenEdge::Left: start.x = -outside.x; break;
        case ScreenEdge::Right: start.x = outside.x; break;
        case ScreenEdge::Top: start.y = outside.y; break;
        case ScreenEdge::Bottom: start.y = -outside.y; break;
    }
    return start + row.startOffset;
}

}  // namespace

RuntimeActor::RuntimeActor(const FlyInActorDefinition& row, SceneObject& layer, Vec2 margin)
    : instance(Instantiate(row.prefab, layer)), landing(row.targetAnchoredPosition) {
    instance->SetName("FlyIn_" + row.actorName);
    instance->GetTransform().SetAnchor({0.5f, 0.5f});
    start = CalculateStartPosition(row, instance->GetTransform(), layer.GetTransform().Size(), margin);
    SetFlightProgress(0);
}

void RuntimeActor::PrepareGraphicWhitening(const Material* whiteMaterial, const std::string& property) {
    whiteAmountProperty = property;
    for (Graphic* graphic : instance->GetAllInChildren<Graphic>(Inactive::Include)) {
        const Material* source = whiteMaterial ? whiteMaterial : graphic->material.Get();
        // Each graphic gets its own copy, so whitening it does not change a material shared with
        // others.
        graphicStates.push_back({graphic, graphic->color, source ? source->Copy() : nullptr});
        graphic->material = graphicStates.back().runtimeMaterial.get();
        graphic->catchesPointer = false;
    }
    ApplyWhitenAmount(0);
}

void RuntimeActor::ApplyWhitenAmount(float amount) const {
    amount = std::clamp(amount, 0.f, 1.f);
    for (const auto& [graphic, color, material] : graphicStates) {
        if (material && material->properties.contains(whiteAmountProperty)) {
            material->SetFloat(whiteAmountProperty, amount);
        } else if (graphic) {
            // Blends from the recorded colour, not the current one, so repeated calls do not add
            // up; the alpha is kept.
            graphic->color = Lerp(color, Color::White.WithAlpha(color.a), amount);
        }
    }
}

// Progress is not clamped: from -1110 to 0, a value of 1.1 gives 111, past the landing.
void RuntimeActor::SetFlightProgress(float progress) const {
    if (instance) instance->GetTransform().anchoredPosition = start + (landing - start) * progress;
}

}  // namespace afterhours
