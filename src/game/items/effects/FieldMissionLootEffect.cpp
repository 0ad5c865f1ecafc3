/*
 * Lists the extra item count after the base effect's fields and shows that same number to the
 * player, without clamping it.
 */
#include "game/items/effects/FieldMissionLootEffect.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

namespace afterhours {

void FieldMissionLootEffect::Describe(Fields& fields) {
    ItemEffect::Describe(fields);
    fields("extraItemCount", extraItemCount);
}

std::string FieldMissionLootEffect::GetEffectDescription() const {
    return Format("携带打野时，额外收获物品 +{0}", extraItemCount);
}

}  // namespace afterhours
