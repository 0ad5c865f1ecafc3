#pragma once

#include "game/items/effects/FieldMissionItemEffect.h"

namespace afterhours {

// Wears the item out: it breaks after so many successful missions.
class FieldMissionReturnLimitEffect final : public FieldMissionItemEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    std::string CaptureSaveState() const override;
    void RestoreSaveState(const std::string& json) override;
    bool OnFieldMissionReturn(bool missionSucceeded) override;

    int SuccessfulReturnCount() const { return successfulReturnCount; }

private:
    int maxSuccessfulReturns = 2;
    int successfulReturnCount = 0;
};

}  // namespace afterhours
