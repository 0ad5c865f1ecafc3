#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/settings/GameModeSettings.h"

namespace afterhours {

class Fields;
class Label;
class Toggle;

// Three toggles for the mode and three for the difficulty, each row with a label that explains what is chosen. A pick
// goes into GameModeSettings. The toggles' groups are set in level data.
class ModeToggles {
public:
    ModeToggles(std::string_view logTag, std::string_view rationalSlaveDescription)
        : logTag(logTag), rationalSlaveDescription(rationalSlaveDescription) {}

    void Describe(Fields& fields);

    // The toggles are heard for as long as `owner`, who holds this, lives.
    void Bind(Object* owner, const Callback& onPicked = {});
    void ShowCurrentChoice() const;

    static std::string_view GetModeDescription(GameMode mode);
    std::string_view GetDifficultyDescription(GameDifficulty difficulty) const;

private:
    // In the order of the enumeration's members.
    using Row = std::array<Ref<Toggle>, 3>;

    void SelectMode(GameMode mode) const;
    void SelectDifficulty(GameDifficulty difficulty) const;
    void UpdateDescriptions() const;

    std::string_view logTag;
    std::string_view rationalSlaveDescription;
    Row modeToggles;
    Row difficultyToggles;
    Ref<Label> modeDescriptionText;
    Ref<Label> difficultyDescriptionText;
};

}  // namespace afterhours
