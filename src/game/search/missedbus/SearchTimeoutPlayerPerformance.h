/*
 * Declares the player's half of the missed-bus scene: a routine to run it, state to ask about and
 * an event for the moment of boarding. A caller waits on PlayRoutine and may read IsPlaying and
 * IsBoarded meanwhile. The tuning fields fall into running and boarding, speech, and throwing; the
 * last few members are the state of the current run.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace afterhours {

class ItemBase;
class Picture;

// The player runs after the bus, shouts once, throws the day's loot away stack by stack, and climbs aboard.
class SearchTimeoutPlayerPerformance final : public Component {
public:
    void Describe(Fields& fields) override;

    // Without `useInventory` it throws copies of the simulated item and loses nothing.
    Routine PlayRoutine(Ref<Transform> busRoot, Vec2 busDirection, bool useInventory);

    Transform* PlayerRoot() const { return playerRoot; }
    Transform& Visual() const;
    bool IsPlaying() const { return isPlaying; }
    // Stays true after the routine ends, until the next run starts.
    bool IsBoarded() const { return isBoarded; }

    // Raised after the boarding animation, while IsPlaying is still true; an interrupted run does
    // not raise it.
    Event<> Boarded;

private:
    Routine Chase(Ref<Transform> busRoot, Vec2 direction, bool useInventory, Vec2 restScale);
    Routine Board(Ref<Transform> busRoot, Vec2 restScale);
    Vec2 RunningSquash(float elapsed) const;
    void ShowChaseSpeech();

    std::vector<Ref<ItemBase>> ItemsToThrow(bool useInventory) const;
    void Throw(ItemBase* item, Vec2 direction, bool useInventory);
    void Launch(const std::string& name, Picture* icon, Vec2 direction);
    Routine Fly(Ref<Transform> thrown, Vec2 origin, Vec2 landing, float arc);

    Ref<Transform> playerRoot;
    Ref<Transform> playerVisualRoot;
    Ref<Transform> playerStartPoint;
    float catchUpTime = 4.5f;
    float catchProgressPower = 1.5f;
    // Used only when there is no playerStartPoint.
    float startBehindDistance = 2.4f;
    float boardingDuration = 0.25f;
    // A fraction of the visual's resting scale, not an absolute size.
    float boardedScale = 0.15f;
    bool hideAfterBoarding = false;
    float runPulseAmount = 0.06f;
    // In radians per second: 18 makes a full stride cycle about every 0.35 seconds.
    float runPulseFrequency = 18;
    float throwPulseAmount = 0.16f;
    float throwPulseDuration = 0.2f;

    Ref<Transform> speechAnchor;
    std::vector<Template> chaseSpeechPrefabs;
    // Seconds before the first throw; a negative value counts as 0.
    float speechLeadTime = 0.5f;
    Vec2 speechWorldOffset;
    float fallbackSpeechLifetime = 1.1f;

    Template droppedItemPrefab;
    // Seconds from the start of the chase, like dropEndTime; both are limited to its length.
    float dropStartTime = 1;
    float dropEndTime = 4;
    int maxAnimatedDrops = 30;
    Vec2 throwBackDistance{1.4f, 2.4f};
    float throwSideRandom = 0.8f;
    float throwArcHeight = 1;
    float throwTrajectoryScale = 2;
    float throwDuration = 0.65f;
    float droppedItemLifetime = 0.6f;
    float droppedItemScale = 0.65f;
    float droppedItemSpinSpeed = 360;
    std::optional<int> droppedSortingLayer;
    int droppedSortingOrder = 100;
    Ref<ItemBase> simulatedItem;
    int simulatedItemCount = 3;

    bool isPlaying = false;
    bool isBoarded = false;
    // Strength of the current throw squash, which RunningSquash multiplies by throwPulseAmount; 0
    // means none.
    float throwPulse = 0;
    RoutineHandle throwPulseRoutine;
};

}  // namespace afterhours
