/*
 * Shows and changes the mode and difficulty held in GameModeSettings. Picks are written there
 * first and the descriptions are then read back from it, so toggles and words follow one source.
 * Nothing is stored here; an owner that wants a lasting choice has to save it after the pick.
 */
#include "game/run/ModeToggles.h"

#include "engine/core/Fields.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Toggle.h"

namespace afterhours {

void ModeToggles::Describe(Fields& fields) {
    // Toggles and enum values are matched by number, since choices travel as int and are cast back
    // to GameMode or GameDifficulty. Changing the order of one means changing the other.
    fields("normalToggle", modes.toggles[0])("fastToggle", modes.toggles[1])("ultraFastToggle", modes.toggles[2]);
    fields("modeToggleGroup", modes.group)("modeDescriptionText", modes.descriptionText);
    fields("normalDifficultyToggle", difficulties.toggles[0])("hardDifficultyToggle", difficulties.toggles[1]);
    fields("rationalSlaveDifficultyToggle", difficulties.toggles[2])("difficultyToggleGroup", difficulties.group);
    fields("difficultyDescriptionText", difficulties.descriptionText);
}

void ModeToggles::ShowCurrentChoice() const {
    // Shown without notifying, since a refresh that counted as a pick would run the owner's
    // handler.
    modes.ShowWithoutNotify(static_cast<int>(GameModeSettings::Current()));
    difficulties.ShowWithoutNotify(static_cast<int>(GameModeSettings::CurrentDifficulty()));
    UpdateModeDescription();
    UpdateDifficultyDescription();
}

void ModeToggles::SelectMode(GameMode mode) const {
    GameModeSettings::SetCurrent(mode);
    UpdateModeDescription();
    Log::Info("[{0}] 内容模式切换为: {1}", logTag, GameModeSettings::GetDisplayName(mode));
}

void ModeToggles::SelectDifficulty(GameDifficulty difficulty) const {
    GameModeSettings::SetCurrentDifficulty(difficulty);
    UpdateDifficultyDescription();
    Log::Info("[{0}] 难度模式切换为: {1}", logTag, GameModeSettings::GetDifficultyDisplayName(difficulty));
}

void ModeToggles::UpdateModeDescription() const {
    SetText(modes.descriptionText, std::string(GetModeDescription(GameModeSettings::Current())));
}

void ModeToggles::UpdateDifficultyDescription() const {
    SetText(difficulties.descriptionText, std::string(GetDifficultyDescription(GameModeSettings::CurrentDifficulty())));
}

std::string_view ModeToggles::GetModeDescription(GameMode mode) {
    switch (mode) {
        case GameMode::Fast: return "快速模式：跳过剧情步骤，保留核心玩法推进。";
        case GameMode::UltraFast: return "极速模式：仅保留夜晚核心玩法，并提供极速开局资源。";
        // Covers Normal and also any value outside the enum, so there is a text in each case.
        default: return "正常模式：完整体验全部主线内容与玩法流程。";
    }
}

std::string_view ModeToggles::GetDifficultyDescription(GameDifficulty difficulty) const {
    switch (difficulty) {
        case GameDifficulty::Hard:
            return "困难难度：高稀有资源更难获得，打野成功率与收益下降，学生敲门概率降低，开局金钱更少。";
        // The owner supplies this text at construction, as the two pickers word it differently.
        // That is why this method is not static, unlike the one for modes.
        case GameDifficulty::RationalSlave: return rationalSlaveDescription;
        default: return "普通难度：不额外施加限制，按基础设计体验游戏。";
    }
}

}  // namespace afterhours
