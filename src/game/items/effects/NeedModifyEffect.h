#pragma once

#include "game/items/ItemEffect.h"

namespace afterhours {

// Raises a need of the target's, or with a negative amount lowers it.
class NeedModifyEffect : public ItemEffect {
public:
    void Describe(Fields& fields) override;

    float modifyAmount = 1;

protected:
    static constexpr float IconSize = 160;  // In percent of the text's.

    // The amount behind its icon, if there is one.
    std::string AmountText(const std::string& iconTag) const;
};

}  // namespace afterhours
