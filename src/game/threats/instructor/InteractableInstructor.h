#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/threats/ThreatVisitor.h"

namespace afterhours {

class InteractableStudent;

// The instructor, who raids the room: he announces the search, hands the room to the hide system, and shows whom he
// takes away. His talk is in InstructorRaid.cpp.
class InteractableInstructor final : public ThreatVisitor {
public:
    static constexpr int NoSchedule = -1;

    void Describe(Fields& fields) override;
    void Initialize() override;
    std::string CaptureSaveState() const override;
    void RestoreSaveState(const std::string& text) override;

    float GetDrawProbability(int studentsAlreadyDrawn) const override;
    void ResetKnockCounter() override;
    Talk BuildDoorDialogue(int knockCount) override;

    // Rolls the turn of his next visit in advance, so that it can be foretold. An existing schedule stays.
    void CommitNextTurn();
    bool HasScheduledTurn() const { return !goneForeverByGenie && scheduledTurn > 0; }

    bool IsGoneForeverByGenie() const { return goneForeverByGenie; }
    void DisappearForeverByGenie();
    void RestoreGoneForeverByGenie(bool gone);

    // Above 0, he comes on this turn and on no other. One past the last turn means not tonight.
    int scheduledTurn = NoSchedule;

protected:
    void OnDoorEventEnd(Callback onComplete) override;

private:
    using Students = std::vector<Ref<InteractableStudent>>;

    float KnockChanceAfter(int roundsAway) const;

    Routine PlayInterception(Callback onComplete);
    Routine PlayFollowUp(Students caught, Callback onComplete);
    NightGameDialogueCanvas* ReopenDialogue(std::string_view purpose);
    Routine SayLastLine(std::string line);
    void SpawnCaughtPortraits(const Students& caught, SceneObject* parent) const;
    float CaughtPortraitX(std::size_t index, std::size_t count) const;

    bool goneForeverByGenie = false;
    Vec2 caughtDisplayOffset;
    float caughtDisplaySpacing = 60;
    float caughtDisplayReach = 760;  // To either side. A longer line-up moves over, and then closes up.
    float caughtDisplayScale = 0.85f;
    float caughtBrightness = 0.4f;
};

}  // namespace afterhours
