#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/story/ChoiceOption.h"

namespace afterhours {

class Button;

// One button for each option of a choice. Two or three sit on authored anchors; any other number stands in a row.
class ChoicePanel {
public:
    // Whether a button without its anchor stands in the row alone, or takes all the others with it.
    enum class Anchoring { EachOwn, AllOrNone };

    explicit ChoicePanel(Anchoring anchoring = Anchoring::EachOwn) : anchoring(anchoring) {}

    static Vec2 CalculateAutoPosition(int index, int total);

    // Lists its fields among its owner's.
    void Describe(Fields& fields);

    bool IsConfigured() const { return choiceButtonPrefab && choiceButtonParent; }
    void Show(Component& host, const std::vector<ChoiceOption>& choices);
    void Hide();
    bool IsVisible() const { return choicePanel && choicePanel->IsActiveSelf(); }
    // The first click since Show.
    std::optional<int> Selected() const { return selected; }

private:
    void ClearChoiceButtons();
    void SetButtonPosition(Transform& button, int index, int total) const;
    Vec2 GetWorldToLocalPosition(const Transform& target) const;
    const Transform* AnchorOf(size_t index, size_t total) const;

    Anchoring anchoring;
    Ref<SceneObject> choicePanel;
    Ref<Transform> choiceButtonParent;
    TemplateOf<Button> choiceButtonPrefab;
    std::vector<Ref<Transform>> twoChoicePositions;
    std::vector<Ref<Transform>> threeChoicePositions;
    std::vector<Ref<Button>> currentChoiceButtons;
    std::optional<int> selected;
};

}  // namespace afterhours
