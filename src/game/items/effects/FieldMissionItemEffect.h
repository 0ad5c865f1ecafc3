#pragma once

#include "game/items/ItemEffect.h"

namespace afterhours {

// An effect that counts only while the item is carried on a field mission; the loadout reads it there.
class FieldMissionItemEffect : public ItemEffect {
public:
    void Apply(IItemApplyTarget& /*target*/) final {}
};

}  // namespace afterhours
