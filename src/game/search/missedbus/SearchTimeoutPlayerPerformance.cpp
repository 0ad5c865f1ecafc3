/*
 * Plays the player's side of the missed-bus scene as one routine: Chase, then Board, then the
 * Boarded event. The chase places the player relative to the moving bus on each step and sets off
 * the speech and the throws from the same clock. A scope guard in PlayRoutine tidies up at any
 * exit; it returns the player to normal only if boarding was not completed, since a boarded player
 * stays attached to the bus.
 */
#include "game/search/missedbus/SearchTimeoutPlayerPerformance.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/items/ItemBase.h"
#include "game/search/missedbus/ActorState.h"
#include "game/search/missedbus/WorldTextPop.h"

namespace afterhours {

void SearchTimeoutPlayerPerformance::Describe(Fields& fields) {
    fields("playerRoot", playerRoot)("playerVisualRoot", playerVisualRoot)("playerStartPoint", playerStartPoint);
    fields("catchUpTime", catchUpTime)("catchProgressPower", catchProgressPower)("startBehindDistance",
                                                                                 startBehindDistance);
    fields("boardingDuration", boardingDuration)("boardedScale", boardedScale)("hideAfterBoarding", hideAfterBoarding);
    fields("runPulseAmount", runPulseAmount)("runPulseFrequency", runPulseFrequency);
    fields("throwPulseAmount", throwPulseAmount)("throwPulseDuration", throwPulseDuration);

    fields("speechAnchor", speechAnchor)("chaseSpeechPrefabs", chaseSpeechPrefabs)("speechLeadTime", speechLeadTime);
    fields("speechWorldOffset", speechWorldOffset)("fallbackSpeechLifetime", fallbackSpeechLifetime);

    fields("droppedItemPrefab", droppedItemPrefab)("dropStartTime", dropStartTime)("dropEndTime", dropEndTime);
    fields("maxAnimatedDrops", maxAnimatedDrops)("throwBackDistance", throwBackDistance)("throwSideRandom",
                                                                                         throwSideRandom);
    fields("throwArcHeight", throwArcHeight)("throwTrajectoryScale", throwTrajectoryScale)("throwDuration",
                                                                                           throwDuration);
    fields("droppedItemLifetime", droppedItemLifetime)("droppedItemScale", droppedItemScale);
    fields("droppedItemSpinSpeed", droppedItemSpinSpeed)("droppedSortingLayer", droppedSortingLayer);
    fields("droppedSortingOrder", droppedSortingOrder)("simulatedItem", simulatedItem)("simulatedItemCount",
                                                                                       simulatedItemCount);
}

// Falls back from the configured visual to a sprite found under the player, even an inactive one,
// and then to the root. Without a configured visual it needs playerRoot to be set.
Transform& SearchTimeoutPlayerPerformance::Visual() const {
    if (playerVisualRoot) return *playerVisualRoot;
    const auto* sprite = playerRoot->Owner().GetInChildren<SpriteRenderer>(Inactive::Include);
    return sprite ? sprite->GetTransform() : *playerRoot;
}

Routine SearchTimeoutPlayerPerformance::PlayRoutine(Ref<Transform> busRoot, Vec2 busDirection, bool useInventory) {
    if (isPlaying || !playerRoot || !busRoot) co_return;
    isPlaying = true;
    isBoarded = false;
    // Both are recorded before TakeOver and the first squash change anything. They are also
    // declared before the guard that refers to them, so they outlive it.
    const ActorState before(playerRoot->Owner());
    const Vec2 restScale = Visual().scale;
    const ScopeGuard cleanUp(WhileAlive([&] {
        throwPulseRoutine.Stop();
        throwPulse = 0;
        isPlaying = false;
        // After boarding, the parent, the disabled control and the final scale are meant to last.
        // An interrupted run gets them back, though the player stays where the chase had got to.
        if (isBoarded || !playerRoot) return;
        before.GiveBack();
        Visual().scale = restScale;
    }));

    before.TakeOver();
    co_await Chase(busRoot, busDirection.Normalized(), useInventory, restScale);
    co_await Board(busRoot, restScale);
    // Set before the event, so that listeners already see IsBoarded as true and the guard leaves
    // the player aboard.
    isBoarded = true;
    Boarded.Raise();
}

Routine SearchTimeoutPlayerPerformance::Chase(Ref<Transform> busRoot, Vec2 direction, bool useInventory,
                                              Vec2 restScale) {
    // Measured once, from where the bus is as the chase begins. Later steps only shrink this
    // offset while the bus drives on.
    const Vec2 gap =
        playerStartPoint ? playerStartPoint->Position() - busRoot->Position() : direction * -startBehindDistance;
    const std::vector<Ref<ItemBase>> items = ItemsToThrow(useInventory);
    const float duration = std::max(catchUpTime, 0.1f);
    // The throws are squeezed into the chase and kept in order: with a chase of 2 seconds, a
    // window of 1 to 4 becomes 1 to 2.
    const float firstThrow = Clamp(dropStartTime, 0.f, duration);
    const float lastThrow = Clamp(dropEndTime, firstThrow, duration);
    const auto throwTime = [&](size_t index) {
        // Dividing by the count leaves a pause after the last throw: three items between 1 and 4
        // seconds go at 1, 2 and 3.
        return Lerp(firstThrow, lastThrow, float(index) / float(items.size()));
    };

    // With nothing to throw the player says nothing either.
    bool hasSpoken = items.empty();
    size_t thrown = 0;
    const auto step = [&](float t) {
        const float elapsed = t * duration;
        // The offset fades to zero at t = 1, so the player ends on the bus however far that has
        // moved. With a power of 1.5, about 65% of the gap is left at half time, so the player
        // gains ground late. The lower bound matters because a power of 0 would put the player on
        // the bus at once.
        playerRoot->SetPosition(busRoot->Position() + gap * (1 - std::pow(t, std::max(catchProgressPower, 0.1f))));
        Visual().scale = restScale * RunningSquash(elapsed);
        // The exchange marks the line as spoken in the same test, so it is shown once. With the
        // first throw at 1 and a lead of 0.5 it comes at 0.5 seconds.
        if (elapsed >= firstThrow - std::max(speechLeadTime, 0.f) && !std::exchange(hasSpoken, true)) ShowChaseSpeech();
        while (thrown < items.size() && elapsed >= throwTime(thrown)) Throw(items[thrown++], direction, useInventory);
    };
    co_await Animate(duration, step, Clock::Real);
}

Vec2 SearchTimeoutPlayerPerformance::RunningSquash(float elapsed) const {
    const float stride = runPulseAmount * std::sin(runPulseFrequency * elapsed);
    const float heave = throwPulse * throwPulseAmount;
    // Wider means flatter: a stride peak of 0.06 gives 1.06 by 0.964. A full throw pulse of 0.16
    // adds 0.16 to the width and takes 0.064 off the height.
    return {1 + stride + heave, 1 - 0.6f * stride - 0.4f * heave};
}

Routine SearchTimeoutPlayerPerformance::Board(Ref<Transform> busRoot, Vec2 restScale) {
    // TakeOver had switched the body on; from here the bus transform alone carries the player.
    if (Rigidbody* body = playerRoot->Get<Rigidbody>()) body->SetEnabled(false);
    playerRoot->Owner().SetParent(busRoot, Keep::World);
    playerRoot->SetLocalPosition({});
    // Scales from the resting size and not the current one, which drops any squash left from
    // running. Halfway to 0.15 the factor is 0.575.
    const auto shrink = [=, this](float t) { Visual().scale = restScale * Lerp(1.f, boardedScale, t); };
    co_await Animate(boardingDuration, shrink, Clock::Real);
    if (hideAfterBoarding) SetActive(playerRoot, false);
}

void SearchTimeoutPlayerPerformance::ShowChaseSpeech() {
    std::vector<Template> lines = chaseSpeechPrefabs;
    // Works on a copy, so empty slots in the configured list cannot be picked and the list itself
    // stays as it was.
    std::erase(lines, nullptr);
    if (lines.empty()) return;
    const Template line = Random::Pick(lines);
    SceneObject* bubble = Instantiate(line);
    bubble->SetName("ChaseSpeech_" + line->Name());
    Transform* speaker = speechAnchor ? speechAnchor : playerRoot;
    if (auto* pop = bubble->Get<WorldTextPop>()) return pop->Play(*playerRoot, speaker, speechWorldOffset);

    Log::Warning("[SearchTimeoutPlayerPerformance] 台词预制件根节点没有挂载 WorldTextPop：{0}", line->Name());
    // Without a WorldTextPop the bubble just hangs on the speaker and is destroyed after a fixed
    // time.
    bubble->SetParent(speaker, Keep::World);
    bubble->GetTransform().SetPosition(speaker->Position() + speechWorldOffset);
    Destroy(bubble, fallbackSpeechLifetime);
}

}  // namespace afterhours
