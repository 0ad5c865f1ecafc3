#pragma once

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// A bonus to field ability that is fresh at every entry and fades turn by turn. It is not saved.
class DynamicFieldAbilityEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    void OnEnterRoom() override { runtimeBonus = enterBonus; }
    void OnTurnEnd() override;
    int GetFieldAbilityBonus() const override { return runtimeBonus + permanentBonus; }

    void AddRuntimeBonus(int amount) { runtimeBonus += amount; }
    void AddPermanentBonus(int amount) { permanentBonus += amount; }

    int enterBonus = 4;
    int decayPerTurn = 1;
    int minRuntimeBonus = 0;

private:
    int runtimeBonus = 0;
    int permanentBonus = 0;
};

}  // namespace afterhours
