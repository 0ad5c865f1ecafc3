/*
 * Decides whether an option is offered and applies its flag once it is chosen.
 */
#include "game/story/ChoiceOption.h"

#include "game/story/BoolVariableManager.h"

namespace afterhours {

void ChoiceOption::Describe(Fields& fields) {
    fields("text", text)("targetSectionId", targetSectionId)("targetSectionOriginTextId", targetSectionOriginTextId);
    fields("conditionVariable", conditionVariable)("conditionValue", conditionValue);
    fields("variableToSet", variableToSet)("valueToSet", valueToSet)("variableManager", variableManager);
}

bool ChoiceOption::ShouldShow() const {
    // An option without a condition is always shown. With conditionValue false, it shows only
    // while the flag is false.
    return !conditionVariable || conditionVariable->Value() == conditionValue;
}

void ChoiceOption::ExecuteChoice() const {
    if (!variableToSet) return;
    // The manager also announces the change, but ignores a flag that is not on its list. Without a
    // manager the flag is set directly and no event is raised.
    if (variableManager) return variableManager->SetVariable(variableToSet, valueToSet);
    variableToSet->SetValue(valueToSet);
    Log::Info("选择选项 '{0}' 设置变量 '{1}' 为 {2}", text, variableToSet->Name(), valueToSet);
}

}  // namespace afterhours
