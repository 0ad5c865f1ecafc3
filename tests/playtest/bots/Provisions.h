#pragma once

#include "playtest/Playtest.h"
#include "playtest/bots/NightGoal.h"

namespace afterhours {

class InteractableStudent;
class ItemBase;
struct DeliveryEntry;

// A test player's housekeeping: what it buys in the shop, orders by phone, and gives to whom.
class Provisions {
public:
    Provisions(Playtest& player, NightGoal goal) : player(player), goal(goal) {}

    // From inside the snack shop to its exit.
    void GoShopping();
    void OrderByPhone();
    // Gives just enough to get the student over the end of this turn.
    void Sustain(const InteractableStudent& student);
    void CureBoredom(InteractableStudent& student);
    // Swaps small iced teas for large ones with 岚舟, and serves them if that is the goal.
    void SeeToTea();

private:
    struct Need;
    static const Need Needs[2];

    void Buy(const std::string& snack, float budget);
    const DeliveryEntry* BestOrder() const;
    bool IsShortOf(const Need& need) const;
    ItemBase* BestFor(const Need& need) const;
    bool IsSpare(const ItemBase& item) const;
    // Not counting those that are served, in the bag or on their way.
    int LargeTeasMissing() const;

    Playtest& player;
    NightGoal goal;
};

}  // namespace afterhours
