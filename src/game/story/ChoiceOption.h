#pragma once

#include <string>

#include "engine/core/Object.h"

namespace afterhours {

class BoolVariable;
class BoolVariableManager;
class Fields;

// One option of a story choice: its label, where it leads, the flag that lets it show and the flag that it sets.
struct ChoiceOption {
    void Describe(Fields& fields);

    bool ShouldShow() const;
    void ExecuteChoice() const;

    std::string text;
    std::string targetSectionId;
    std::string targetSectionOriginTextId;
    Ref<BoolVariable> conditionVariable;
    bool conditionValue = true;
    Ref<BoolVariable> variableToSet;
    bool valueToSet = true;
    Ref<BoolVariableManager> variableManager;
};

}  // namespace afterhours
