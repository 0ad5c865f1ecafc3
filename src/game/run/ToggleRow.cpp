/*
 * Treats a row of toggles as a single choice, where a toggle's position in the array is its value.
 */
#include "game/run/ToggleRow.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace afterhours {

bool ToggleRow::IsComplete() const {
    return std::ranges::all_of(toggles, [](const Toggle* toggle) { return toggle != nullptr; });
}

void ToggleRow::JoinGroup() const {
    for (Toggle* toggle : toggles) {
        if (toggle && group) toggle->SetGroup(group);
    }
}

void ToggleRow::WhenPicked(Object* owner, const std::function<void(int)>& pick) const {
    for (int value = 0; value < std::ssize(toggles); ++value) {
        if (!toggles[value]) continue;
        // The handler outlives this call, so it copies pick and value. Toggles going off are
        // ignored: a move from 0 to 2 calls pick(2) alone.
        toggles[value]->onChanged.Subscribe(owner, [pick, value](bool isOn) {
            if (isOn) pick(value);
        });
    }
}

void ToggleRow::ShowWithoutNotify(int chosen) const {
    for (int value = 0; value < std::ssize(toggles); ++value) {
        if (toggles[value]) toggles[value]->SetOnWithoutNotify(value == chosen);
    }
}

}  // namespace afterhours
