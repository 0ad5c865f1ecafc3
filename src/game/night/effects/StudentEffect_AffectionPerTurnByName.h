#pragma once

#include "game/night/effects/StudentEffect.h"

namespace afterhours {

// At every turn end its student changes the affection of certain room-mates.
class StudentEffect_AffectionPerTurnByName : public StudentEffect {
public:
    void Describe(Fields& fields) override;
    std::string GetEffectDescription() const override;
    void OnTurnEnd() override;

    struct AffectionEntry {
        void Describe(Fields& fields);

        std::string studentName;
        int affectionDelta = 0;
    };

    std::vector<AffectionEntry> entries;
};

}  // namespace afterhours
