#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "game/cast/scenes/transition/FlyInActorDefinition.h"

namespace afterhours {

class Graphic;

// A picture of the stacking transition on its way in. It owns the copies of the material that turn it white.
class RuntimeActor {
public:
    // It waits `margin` beyond its edge of the layer.
    RuntimeActor(const FlyInActorDefinition& row, SceneObject& layer, Vec2 margin);

    // A graphic whose material lacks the property has its colour whitened instead.
    void PrepareGraphicWhitening(const Material* whiteMaterial, const std::string& property);
    void ApplyWhitenAmount(float amount) const;
    // 0 at the start and 1 at the landing; it may overshoot.
    void SetFlightProgress(float progress) const;

private:
    struct GraphicWhiteState {
        Ref<Graphic> graphic;
        Color originalColor;
        std::unique_ptr<Material> runtimeMaterial;
    };

    Ref<SceneObject> instance;
    Vec2 start;
    Vec2 landing;
    std::string whiteAmountProperty;
    std::vector<GraphicWhiteState> graphicStates;
};

}  // namespace afterhours
