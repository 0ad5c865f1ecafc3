#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace afterhours {

class Fields;

enum class ScreenEdge { Left, Right, Top, Bottom };

// How one picture of the stacking transition flies in.
struct FlyInActorDefinition {
    static constexpr float ShortestFlight = 0.01f;

    void Describe(Fields& fields);

    std::string actorName = "飞入物体";
    Template prefab;
    ScreenEdge edge = ScreenEdge::Top;
    Vec2 targetAnchoredPosition;  // From the middle of the screen.
    Vec2 startOffset;
    float delayBeforeStart = 0;
    float flyDuration = 0.45f;
};

// One row for each template. A row keeps its landing and timing wherever its template has moved in the list, while its
// edge follows its place: top, bottom, left, right, and round again.
std::vector<FlyInActorDefinition> RowsForPrefabs(const std::vector<Template>& prefabs,
                                                 const std::vector<FlyInActorDefinition>& oldRows);

}  // namespace afterhours
