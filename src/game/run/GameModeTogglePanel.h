#pragma once

#include "engine/scene/Component.h"
#include "game/run/ModeToggles.h"

namespace afterhours {

// A mode and difficulty picker that stands on its own. Unlike the main menu's it stores nothing, so its choice lasts
// only until the stored one is read again.
class GameModeTogglePanel final : public Component {
public:
    void Describe(Fields& fields) override { toggles.Describe(fields); }

    void OnFirstFrame() override {
        toggles.ShowCurrentChoice();
        toggles.modes.WhenPicked(this, [this](int value) { toggles.SelectMode(GameMode{value}); });
        toggles.difficulties.WhenPicked(this, [this](int value) { toggles.SelectDifficulty(GameDifficulty{value}); });
    }

private:
    ModeToggles toggles{"GameModeTogglePanel",
                        "理性奴隶：包含困难难度全部限制，并可能发生“错误对白”；部分学生会被灰锚忽略。"};
};

}  // namespace afterhours
