#pragma once

#include "game/night/GameEvents.h"
#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// Its student may stop a search or a break-in before it starts, the more likely the fonder they are of the player.
class InterceptEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;

    float CurrentAffection() const;
    float AffectionChanceBonus() const;
    float PermanentInterceptChanceBonus() const;
    float EffectiveInterceptChance() const;
    // Whoever raises the permanent bonus also saves it.
    void AddPermanentInterceptChanceBonus(float bonus);
    void SetPermanentInterceptChanceBonus(float bonus);

    float interceptChance = 0.05f;
    float affectionChancePerPoint = 0.001f;
    float maxAffectionChanceBonus = 0.1f;
    int bonusPerIntercept = 4;
    bool interceptInstructor = true;
    bool interceptSweeper = true;

private:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnInstructorSearch(InstructorSearchEvent& event);
    void OnSweeperBreakIn(SweeperBreakInEvent& event);
    void TryIntercept(CancelableGameEvent& event, const char* label);

    float permanentInterceptChanceBonus = 0;
};

}  // namespace afterhours
