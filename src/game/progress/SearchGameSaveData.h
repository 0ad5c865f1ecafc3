#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace afterhours {

class Fields;

// A position as saves hold it: an object with two keys.
struct Vec2Data {
    Vec2Data() = default;
    Vec2Data(Vec2 position) : x(position.x), y(position.y) {}

    void Describe(Fields& fields);
    Vec2 ToVector2() const { return {x, y}; }

    float x = 0;
    float y = 0;
};

struct ActivityPointSaveData {
    void Describe(Fields& fields);

    std::string prefabName;  // The activity's name, by which its template is found again.
    Vec2Data position;
};

struct ResourcePointSaveData {
    void Describe(Fields& fields);

    Vec2Data position;
    std::string poolName;
    bool isNodeGraphPoint = false;
    std::string nodeGraphName;
    bool isSearched = false;
};

// The map of a search day.
struct SearchGameSaveData {
    void Describe(Fields& fields);

    std::vector<ActivityPointSaveData> activityPoints;
    std::vector<ResourcePointSaveData> resourcePoints;
};

}  // namespace afterhours
