/*
 * Stores one flag and logs it only when its value really changes.
 */
#include "game/story/BoolVariable.h"

#include "engine/core/Log.h"

namespace afterhours {

void BoolVariable::Describe(Fields& fields) {
    fields("value", value)("description", description);
}

void BoolVariable::SetValue(bool newValue) {
    // The exchange stores the new value and returns the old one.
    if (std::exchange(value, newValue) != newValue) OnValueChanged();
}

void BoolVariable::OnValueChanged() const {
    Log::Info("BoolVariable '{0}' 值已改变为: {1}", Name(), value);
}

}  // namespace afterhours
