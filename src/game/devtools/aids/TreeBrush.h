#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

class Camera;

// For dressing a level: scatters trees in the world under the pointer while the left button is held. A press on the
// screen's widgets (the console that switched the brush on, say) is theirs, and the world under them is left alone.
class TreeBrush final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;

    void PlaceAt(Vec2 point);

private:
    void HandleBrush();
    bool IsReady() const;
    void SpawnTree(Vec2 point);
    void Vary(Transform& tree) const;

    std::vector<Template> treePrefabs;
    float spacing = 1;  // The least travel between two placements of a stroke.
    float brushRadius = 0;
    int densityPerStep = 1;
    Ref<Camera> brushCamera;
    Ref<SceneObject> parentForTrees;
    bool randomFlipX = true;
    float randomZRotation = 0;
    Vec2 scaleRange{0.9f, 1.1f};
    bool autoSortByY = true;
    float sortingPrecision = 100;
    bool debugLog = false;

    std::optional<Vec2> lastPlaced;  // In this stroke.
    bool pressedOnUi = false;        // The last press, as the widgets saw it.
    bool strokeOnWorld = false;
};

}  // namespace afterhours
