#pragma once

#include <string>
#include <vector>

#include "game/night/door/CharacterDrawProfile.h"

namespace afterhours {

class InteractableItemCharacter;

// Draws who knocks in one turn: the roster in a random order, then the instructor, then the sweeper. A visit that the
// story has planned, the last turn's sweeper and a classmate called by phone override chance.
class KnockDraw {
public:
    using Queue = std::vector<InteractableItemCharacter*>;

    // First knocker first.
    static Queue BuildKnockQueueInternal(NightGameManager& night);
    static void LogActualKnockDrawResult(const NightGameManager& night, const Queue& queue);

private:
    explicit KnockDraw(NightGameManager& night) : night(night) {}

    void DrawRoster();
    bool DrawFromRoster(InteractableItemCharacter& character);
    bool ForcePlannedVisit(InteractableItemCharacter& character);
    void DrawSweeper();
    void ApplyHulmetForcedStudentKnock();

    bool Roll(InteractableItemCharacter& character);
    CharacterDrawContext BuildDrawContext() const;
    void LogDraw(const InteractableItemCharacter& character, const std::string& chance, bool drawn) const;

    NightGameManager& night;
    Queue queue;
    int studentsDrawn = 0;
};

}  // namespace afterhours
