#pragma once

#include <string_view>

#include "game/run/ToggleRow.h"
#include "game/settings/GameModeSettings.h"

namespace afterhours {

class Fields;

// What the two pickers of mode and difficulty have in common: their rows of toggles and their words.
class ModeToggles {
public:
    ModeToggles(std::string_view logTag, std::string_view rationalSlaveDescription)
        : logTag(logTag), rationalSlaveDescription(rationalSlaveDescription) {}

    void Describe(Fields& fields);

    void ShowCurrentChoice() const;
    // These change GameModeSettings, and store nothing.
    void SelectMode(GameMode mode) const;
    void SelectDifficulty(GameDifficulty difficulty) const;

    static std::string_view GetModeDescription(GameMode mode);
    std::string_view GetDifficultyDescription(GameDifficulty difficulty) const;

    ToggleRow modes;
    ToggleRow difficulties;

private:
    void UpdateModeDescription() const;
    void UpdateDifficultyDescription() const;

    std::string_view logTag;
    std::string_view rationalSlaveDescription;
};

}  // namespace afterhours
