#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace afterhours {

class Fields;
class NodeGraph;
class Picture;

// What a slot of the visual novel holds: a chapter, never a place inside it, and the story flags.
struct SaveData {
    struct BoolVariableData {
        void Describe(Fields& fields);

        std::string name;
        bool value = false;
    };

    static constexpr std::string_view UnknownGraphName = "未知图表";

    // Stamped with the time.
    SaveData();
    void Describe(Fields& fields);

    void SetCurrentGraphInfo(const NodeGraph* graph);
    // By id, or by index if no chapter has that id any more. None without an id.
    NodeGraph* GetCurrentGraph() const;
    bool HasValidGraph() const { return GetCurrentGraph() != nullptr; }
    // Fills in a missing id from the index, and tells whether the record now names a chapter.
    bool ValidateAndRepairGraphReference();
    std::string GetGraphName() const;
    Picture* GetGraphSprite() const;

    int currentGraphIndex = 0;
    std::vector<BoolVariableData> boolVariables;
    std::string currentGraphId;
    std::string currentGraphName{UnknownGraphName};
    std::string saveTime;
};

}  // namespace afterhours
