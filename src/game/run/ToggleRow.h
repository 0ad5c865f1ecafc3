#pragma once

#include <array>
#include <functional>

#include "engine/core/Object.h"

namespace afterhours {

class Label;
class Toggle;
class ToggleGroup;

// A toggle for each member of an enumeration of three, in the members' order, with a label that explains the choice.
// A missing toggle is passed over.
struct ToggleRow {
    bool IsComplete() const;
    // Does nothing without a group.
    void JoinGroup() const;
    // `pick` hears of each toggle that is turned on, for as long as `owner` lives.
    void WhenPicked(Object* owner, const std::function<void(int)>& pick) const;
    void ShowWithoutNotify(int chosen) const;

    std::array<Ref<Toggle>, 3> toggles;
    Ref<ToggleGroup> group;
    Ref<Label> descriptionText;
};

}  // namespace afterhours
