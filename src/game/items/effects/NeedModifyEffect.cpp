/*
 * Lists the amount and builds its signed text; the space comes with the icon, so no icon means no
 * gap.
 */
#include "game/items/effects/NeedModifyEffect.h"

#include "engine/core/Fields.h"

namespace afterhours {

void NeedModifyEffect::Describe(Fields& fields) {
    ItemEffect::Describe(fields);
    fields("modifyAmount", modifyAmount);
}

std::string NeedModifyEffect::AmountText(const std::string& iconTag) const {
    return (iconTag.empty() ? "" : iconTag + " ") + Signed(modifyAmount);
}

}  // namespace afterhours
