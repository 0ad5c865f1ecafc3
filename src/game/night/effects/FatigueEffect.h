#pragma once

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// Field missions tire its student. Each stack of fatigue costs field ability until it wears off in the room.
class FatigueEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    void OnEnterRoomAfterMission(StudentMissionState missionState) override;
    void OnTurnEnd() override;
    int GetFieldAbilityBonus() const override { return -Penalty(); }
    std::string CaptureEffectSaveState() const override;
    void RestoreEffectSaveState(const std::string& json) override;

    bool IsFatigued() const { return state.fatigueStacks > 0; }
    int FatigueStacks() const { return state.fatigueStacks; }
    int FatigueTurns() const { return state.fatigueTurns; }
    void AddFatigueStacks(int count);
    void CureFatigue();

    int fieldAbilityPenaltyPerStack = 2;
    float recoverChance = 0.1f;
    bool onlyAfterSuccess = true;

private:
    struct FatigueSaveState {
        void Describe(Fields& fields);

        int fatigueStacks = 0;
        int fatigueTurns = 0;
    };

    int Penalty() const { return state.fatigueStacks * fieldAbilityPenaltyPerStack; }
    // Also starts the count of turns anew.
    void SetStacks(int stacks);

    FatigueSaveState state;
};

}  // namespace afterhours
