/*
 * Supplies the words for the mission ban: the authored reason, or a stock sentence if that is
 * blank.
 */
#include "game/night/effects/NoFieldMissionEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Strings.h"

namespace afterhours {

void NoFieldMissionEffect::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("reason", reason);
}

std::string NoFieldMissionEffect::GetEffectDescription() const {
    return IsBlank(reason) ? "不能被派去打野" : reason;
}

}  // namespace afterhours
