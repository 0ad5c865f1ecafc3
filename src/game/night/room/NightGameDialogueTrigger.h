#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

class Button;
class CanvasGroup;
class InteractableStudent;
class ItemBase;
class NewAchievementItem;
class NodeGraphComponent;

// A wobbling icon that offers a side scene, once a night, while certain students are in and certain items are owned.
class NightGameDialogueTrigger final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;

    void OnClicked();
    bool CanShow() const;
    bool HasTriggered() const { return hasTriggered; }
    void SetTriggeredFromSave(bool triggered);
    std::string SaveKey() const;
    // -1 if none is linked.
    int LinkedAchievementId() const;

private:
    bool HasRequiredItems() const;
    void Refresh();
    void UnlockAchievement() const;

    Ref<NodeGraphComponent> dialogueGraph;
    std::vector<Ref<InteractableStudent>> requiredStudents;
    std::vector<TemplateOf<ItemBase>> requiredItems;  // One unit for each entry; they are not taken.
    TemplateOf<NewAchievementItem> linkedAchievementPrefab;
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> triggerButton;
    Ref<Transform> iconRect;
    float shakeAngle = 12;
    float shakeSpeed = 6;
    float shakePhaseOffset = 0;
    bool useUnscaledTime = false;
    std::string customSaveKey;  // Blank: the object's place in the scene.

    bool hasTriggered = false;
    bool visible = false;
    float iconBaseRotation = 0;
};

}  // namespace afterhours
