/*
 * Looks flags up by name and announces writes to them. SetValue and ToggleValue both end in
 * SetVariable, which accepts only flags on this manager's list, stores the value and then raises
 * the shared event.
 */
#include "game/story/BoolVariableManager.h"

#include <algorithm>

#include "engine/core/Ranges.h"
#include "engine/core/Service.h"
#include "game/settings/Reach.h"

namespace afterhours {
namespace {

// Gives the event a type of its own to be looked up by, so that managers share one event and a
// listener need not know which of them wrote.
struct FlagEvents {
    Event<const std::string&, bool> changed;
};

}  // namespace

BoolVariableManager* BoolVariableManager::Shipped() {
    const auto managers = Assets::All<BoolVariableManager>();
    // Takes the first manager found, or null if there is none.
    return managers.empty() ? nullptr : managers.front();
}

Event<const std::string&, bool>& BoolVariableManager::OnVariableChanged() {
    return Service<FlagEvents>().changed;
}

void BoolVariableManager::Describe(Fields& fields) {
    fields("boolVariables", boolVariables, Reach::StoryFlags);
}

BoolVariable* BoolVariableManager::GetVariable(std::string_view variableName) const {
    for (BoolVariable* variable : boolVariables) {
        if (variable && variable->Name() == variableName) return variable;
    }
    return nullptr;
}

void BoolVariableManager::AddVariable(BoolVariable* variable) {
    if (variable) AddOnce(boolVariables, variable);
}

void BoolVariableManager::RemoveVariable(const BoolVariable* variable) {
    // The projection compares the raw pointers behind the references. A flag that is not listed
    // leaves the list as it is.
    const auto found = std::ranges::find(boolVariables, variable, &Ref<BoolVariable>::Get);
    if (found != boolVariables.end()) boolVariables.erase(found);
}

bool BoolVariableManager::GetValue(std::string_view variableName) const {
    const BoolVariable* variable = GetVariable(variableName);
    return variable && variable->Value();
}

void BoolVariableManager::SetValue(std::string_view variableName, bool value) {
    SetVariable(GetVariable(variableName), value);
}

void BoolVariableManager::SetVariable(BoolVariable* variable, bool value) {
    // A flag outside the list is neither changed nor announced.
    if (!variable || !Includes(boolVariables, variable)) return;
    variable->SetValue(value);
    OnVariableChanged().Raise(variable->Name(), value);
    Log::Info("[变量管理器] 设置变量 '{0}' 为: {1}", variable->Name(), value);
}

void BoolVariableManager::ToggleValue(std::string_view variableName) {
    // An unknown name reads as false, so this asks for true, and SetVariable then drops the
    // request because no flag was found.
    SetValue(variableName, !GetValue(variableName));
}

}  // namespace afterhours
