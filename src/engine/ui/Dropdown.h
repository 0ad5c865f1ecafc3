#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace afterhours {

class Button;
class Label;
class ScrollView;
class Toggle;

// Shows the chosen option, and on a click a list of all of them.
class Dropdown final : public Selectable, public ClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;
    void OnPointerClick(const PointerEvent& event) override;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> value);
    // The index of the chosen option, or -1 while the caption tells of something that is none of them.
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // Any option chosen next is a change.
    void ShowUnlisted(std::string text);

    void Open();
    void Close();

    Event<int> onChanged;

private:
    void AddRow(int index);
    void PlaceList();

    std::vector<std::string> options;
    int value = 0;
    Ref<Label> caption;
    Ref<SceneObject> popup;  // Holds the list, and behind it something that catches the clicks beside it.
    Ref<ScrollView> list;
    Ref<Toggle> row;  // An inactive row that is cloned for each option.
    float maxListHeight = 480;
};

}  // namespace afterhours
