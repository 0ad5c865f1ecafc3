#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace afterhours {

// How full, how watered and how fond of the player one character is. Hunger and thirst count down: 0 is starving.
class CharacterStats final : public Component {
public:
    void Describe(Fields& fields) override;

    float Hunger() const { return hunger; }
    float Thirst() const { return thirst; }
    float Affection() const { return affection; }
    float MaxHunger() const { return maxHunger; }
    float MaxThirst() const { return maxThirst; }
    float MaxAffection() const { return maxAffection; }
    int SearchAbility() const { return searchAbility; }

    void AddHunger(float amount) { SetHunger(hunger + amount); }
    void AddThirst(float amount) { SetThirst(thirst + amount); }
    void AddAffection(float amount) { SetAffection(affection + amount); }
    void SetHunger(float value);
    void SetThirst(float value);
    void SetAffection(float value);
    void SetSearchAbility(int value);

    void DebugShowStats() const;

    // After hunger, thirst or affection was set, even to what it was.
    Event<> OnStatsChanged;

private:
    void ReportFavorability() const;

    float hunger = 10;
    float thirst = 10;
    float affection = 0;
    float maxHunger = 10;
    float maxThirst = 10;
    float maxAffection = 100;
    int searchAbility = 5;
};

}  // namespace afterhours
