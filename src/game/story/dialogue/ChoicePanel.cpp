#include "game/story/dialogue/ChoicePanel.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Label.h"

namespace afterhours {

Vec2 ChoicePanel::CalculateAutoPosition(int index, int total) {
    constexpr float Spacing = 550;
    return {Spacing * static_cast<float>(2 * index - (total - 1)) / 2, 0};
}

void ChoicePanel::Describe(Fields& fields) {
    fields("choicePanel", choicePanel)("choiceButtonParent", choiceButtonParent);
    fields("choiceButtonPrefab", choiceButtonPrefab);
    fields("twoChoicePositions", twoChoicePositions)("threeChoicePositions", threeChoicePositions);
}

void ChoicePanel::Show(Component& host, const std::vector<ChoiceOption>& choices) {
    ClearChoiceButtons();
    selected.reset();
    SetActive(choicePanel, true);
    const int total = static_cast<int>(choices.size());
    for (int index = 0; index < total; ++index) {
        Button* button = currentChoiceButtons.emplace_back(Instantiate(choiceButtonPrefab, choiceButtonParent));
        SetText(button->Owner().GetInChildren<Label>(), choices[index].text);
        button->onClick.Subscribe(&host, [this, index] { selected = selected.value_or(index); });
        SetButtonPosition(button->GetTransform(), index, total);
    }
}

void ChoicePanel::Hide() {
    SetActive(choicePanel, false);
    ClearChoiceButtons();
}

void ChoicePanel::ClearChoiceButtons() {
    for (Button* button : std::exchange(currentChoiceButtons, {})) {
        if (button) button->onClick.Clear();
        Destroy(button);
    }
}

void ChoicePanel::SetButtonPosition(Transform& button, int index, int total) const {
    constexpr Vec2 Center{0.5f, 0.5f};
    button.SetAnchor(Center);
    button.pivot = Center;
    const Transform* anchor = AnchorOf(index, total);
    button.anchoredPosition = anchor ? GetWorldToLocalPosition(*anchor) : CalculateAutoPosition(index, total);
}

Vec2 ChoicePanel::GetWorldToLocalPosition(const Transform& target) const {
    return choiceButtonParent->ToLocal(target.Position());
}

const Transform* ChoicePanel::AnchorOf(size_t index, size_t total) const {
    if (total != 2 && total != 3) return nullptr;
    const auto& anchors = total == 2 ? twoChoicePositions : threeChoicePositions;
    if (anchors.size() < total) return nullptr;
    const auto isMissing = [](const Ref<Transform>& anchor) { return !anchor; };
    const bool lacksOne = std::any_of(anchors.begin(), anchors.begin() + static_cast<std::ptrdiff_t>(total), isMissing);
    return anchoring == Anchoring::AllOrNone && lacksOne ? nullptr : anchors[index].Get();
}

}  // namespace afterhours
