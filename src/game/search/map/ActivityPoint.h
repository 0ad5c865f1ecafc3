#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/search/map/PlayerZone.h"

namespace afterhours {

class Label;
class NodeGraphComponent;

// One of the day's activities. Joining it costs clock time, may play a dialogue, and counts towards boarding the bus.
class ActivityPoint final : public PlayerZone {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { RefreshHintText(); }
    void OnUpdate() override;

    const std::string& ActivityName() const { return activityName; }
    bool IsRequired() const { return isRequired; }
    bool IsCompleted() const { return isCompleted; }
    bool IsPlayerInRange() const { return IsPlayerInside(); }
    bool CanBeJoined() const { return IsActiveAndEnabled() && IsPlayerInRange() && !isCompleted; }
    float CurrentActivityTimeCost() const;
    std::string GetInteractionHint(std::string_view timePart) const;

    void Interact();
    void MobileInteract();
    void Complete();

    Event<ActivityPoint&> OnCompleted;

private:
    void OnPresenceChanged() override { RefreshHintText(); }
    void RefreshHintText();

    std::string activityName;  // Saves find the template by it.
    bool isRequired = true;
    bool hideOnComplete = false;
    float activityTimeCost = 0;
    float hardModeActivityTimeCost = 0;
    Ref<NodeGraphComponent> dialogueGraph;
    Ref<Label> hintText;
    Ref<SceneObject> marker;  // Shown until the activity is done.
    std::string desktopInteractionFormat = "按 [E] 完成{0}{1}";
    std::string androidInteractionFormat = "点击活动按钮完成{0}{1}";

    bool isCompleted = false;
};

}  // namespace afterhours
