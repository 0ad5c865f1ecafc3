#pragma once

#include <vector>

#include "playtest/bots/Moves.h"
#include "playtest/bots/NightGoal.h"
#include "playtest/bots/Provisions.h"

namespace afterhours {

class InteractableItemCharacter;

// Plays the night as a careful player would who knows the rules, but neither the dice nor who is a rational slave.
class NightBot {
public:
    NightBot(Playtest& player, NightGoal goal) : player(player), goal(goal), provisions(player, goal) {}

    // Until an ending begins.
    void Play();

private:
    void AnswerKnock(const InteractableItemCharacter& knocker);
    moves::Answers AnswersTo(const InteractableItemCharacter& knocker) const;
    void Hide();
    void AnswerMissionOffer();
    InteractableStudent* PickForager() const;
    void DoChores();
    void JoinIn();
    bool IsNeededForEnding(const InteractableStudent& student) const;
    // Those whom the ending needs come first, and those whom the sweeper overlooks are left out.
    std::vector<InteractableStudent*> StudentsWhoCount() const;

    Playtest& player;
    NightGoal goal;
    Provisions provisions;
};

}  // namespace afterhours
