#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace afterhours {

class CharacterStats;
class InteractableStudent;
class Label;
class Slider;

// The card over a student under the pointer: hunger, thirst, and badges for boredom and fatigue. It follows their
// changes while it is shown.
class StudentTooltip : public Component {
public:
    void Describe(Fields& fields) override;

    // Without a student there are no badges.
    void Show(InteractableStudent* shownStudent, CharacterStats* shownStats);
    void Hide();
    void Refresh();

private:
    void Watch(InteractableStudent* newStudent, CharacterStats* newStats);
    void UpdateBar(Slider* slider, Label* number, float value, float max) const;
    void RebuildBadges();

    float warningThreshold = 0.5f;
    float dangerThreshold = 0.25f;
    Color normalTextColor{1, 1, 1, 1};
    Color warningTextColor{1, 235 / 255.f, 4 / 255.f, 1};
    Color dangerTextColor{1, 0, 0, 1};
    Ref<Slider> hungerSlider;
    Ref<Slider> thirstSlider;
    Ref<Label> hungerText;
    Ref<Label> thirstText;
    Ref<SceneObject> statusContainer;
    Template boredPrefab;
    Template fatiguePrefab;

    Ref<InteractableStudent> student;
    Ref<CharacterStats> stats;
};

}  // namespace afterhours
