#pragma once

#include <string>

#include "engine/scene/Asset.h"

namespace afterhours {

// A story flag: one yes-or-no fact that the story remembers. The asset's name is the flag's name.
class BoolVariable final : public DataAsset {
public:
    void Describe(Fields& fields) override;

    bool Value() const { return value; }
    void SetValue(bool newValue);
    const std::string& Description() const { return description; }

private:
    void OnValueChanged() const;

    bool value = false;
    std::string description = "描述这个变量的用途";
};

}  // namespace afterhours
