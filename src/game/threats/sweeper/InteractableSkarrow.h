#pragma once

#include <string>
#include <vector>

#include "game/threats/ThreatVisitor.h"

namespace afterhours {

class Drellan;
class InteractableStudent;
class ItemBase;
class NodeGraphComponent;

// 灰锚, the sweeper. At every visit he counts heads, and breaks in if there are too few; the side ending and the true
// ending begin at his door too. What he says is in SkarrowTalk.cpp.
class InteractableSkarrow final : public ThreatVisitor {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    std::string CaptureSaveState() const override;
    void RestoreSaveState(const std::string& text) override;

    float GetDrawProbability(int studentsAlreadyDrawn) const override;
    Talk BuildDoorDialogue(int knockCount) override;

    // The largest int without a night.
    int GetNormalActivationTurn() const;
    bool IsActivated() const;
    void ActivateEarly();

    // The price of the lamp's wish: from his activation turn on he comes on every second turn, and asks for more heads.
    bool IsFixedEveryTwoTurnsMode() const { return fixedEveryTwoTurnsMode; }
    void EnableFixedEveryTwoTurnsMode();
    void RestoreFixedEveryTwoTurnsMode(bool enabled);
    bool ShouldAppearOnCurrentTurn() const;

    // He breaks in unless he sees more students than this.
    int GetBreakInThreshold(int knockCount) const;
    int CountVisibleStudents() const;

    bool CanTriggerDrellanEnding() const;
    bool CanTriggerTrueEnding() const;
    bool AreTrueEndingStudentsReady() const;
    bool AreTrueEndingItemsReady() const;
    NodeGraphComponent* TrueEndingDialogueGraph() const { return trueEndingDialogueGraph; }

protected:
    void OnDoorEventEnd(Callback onComplete) override;

private:
    bool IsLeftoverVisit() const;
    Talk SkipLeftoverVisit();
    Talk BuildBreakInJudgment();
    Talk MakeJudgment(bool saidSomeoneIsIn);
    Talk BuildBreakIn(bool wasLiedTo);
    Talk BuildDrellanEndingTrigger();
    Talk BuildTrueEndingDialogue();
    void BreakIn();
    // Halts the door loop, and gives the night whose ending is to be started.
    NightGameManager* EndTheNight();

    int baseBreakInThreshold = 1;
    Ref<Drellan> drellan;
    Ref<NodeGraphComponent> trueEndingDialogueGraph;
    std::vector<Ref<InteractableStudent>> trueEndingRequiredStudents;
    std::vector<TemplateOf<ItemBase>> trueEndingRequiredItems;  // One unit for each entry.

    int angerValue = 0;
    bool activatedEarly = false;
    bool fixedEveryTwoTurnsMode = false;
    int fixedModeActivatedOnTurn = -1;
    bool gameOverTriggered = false;
};

}  // namespace afterhours
