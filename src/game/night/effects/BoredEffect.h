#pragma once

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// Its student may get bored, and the longer that lasts the likelier they are to walk out for good.
class BoredEffect : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    void OnEnterRoom() override { ResetBoredState(); }
    void OnTurnEnd() override;
    std::string CaptureEffectSaveState() const override;
    void RestoreEffectSaveState(const std::string& json) override;

    bool IsBored() const { return state.isBored; }
    int BoredTurns() const { return state.boredTurns; }
    int EffectiveMinBoredTurns() const;
    float GetCurrentLeaveProbability() const;
    float GetEffectiveBoredRateMult() const;
    void CureBoredom();
    // Unlike a cure, it tells nobody.
    void ResetBoredState() { state = {}; }

    float boredChance = 0.02f;
    int minBoredTurns = 2;
    float firstLeaveChance = 0.1f;
    float leaveChanceIncreasePerTurn = 0.15f;
    float maxLeaveChance = 0.9f;
    int forceLeaveAfterTurns = 0;  // 0: never.

private:
    struct BoredSaveState {
        void Describe(Fields& fields);

        bool isBored = false;
        int boredTurns = 0;
    };

    void TryBecomeBored();
    void ProcessBoredTurn();
    bool IsForcedToLeave() const;

    BoredSaveState state;
};

}  // namespace afterhours
