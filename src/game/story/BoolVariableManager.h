#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/story/BoolVariable.h"

namespace afterhours {

// Lists the flags that are saved and reset, and finds them by name. An unknown name reads as false and cannot be set.
class BoolVariableManager final : public DataAsset {
public:
    // The one list that both games share (data/story-flags.yaml).
    static BoolVariableManager* Shipped();
    // Raised by SetValue and SetVariable of any manager, whether or not the value changed.
    static Event<const std::string&, bool>& OnVariableChanged();

    void Describe(Fields& fields) override;

    const std::vector<Ref<BoolVariable>>& BoolVariables() const { return boolVariables; }
    BoolVariable* GetVariable(std::string_view variableName) const;
    void AddVariable(BoolVariable* variable);
    void RemoveVariable(const BoolVariable* variable);

    bool GetValue(std::string_view variableName) const;
    void SetValue(std::string_view variableName, bool value);
    void SetVariable(BoolVariable* variable, bool value);
    void ToggleValue(std::string_view variableName);

private:
    std::vector<Ref<BoolVariable>> boolVariables;
};

}  // namespace afterhours
