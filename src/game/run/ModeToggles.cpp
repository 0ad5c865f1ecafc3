#include "game/run/ModeToggles.h"

#include <span>

#include "engine/core/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace afterhours {
namespace {

template <class Choice>
void BindRow(std::span<const Ref<Toggle>> row, Object* owner, auto select, const Callback& onPicked) {
    for (int value = 0; value < std::ssize(row); ++value) {
        if (!row[value]) continue;
        row[value]->onChanged.Subscribe(owner, [=](bool isOn) {
            if (!isOn) return;
            select(static_cast<Choice>(value));
            Notify(onPicked);
        });
    }
}

void ShowRow(std::span<const Ref<Toggle>> row, Enumeration auto chosen) {
    for (int value = 0; value < std::ssize(row); ++value) {
        if (row[value]) row[value]->SetOnWithoutNotify(value == static_cast<int>(chosen));
    }
}

}  // namespace

void ModeToggles::Describe(Fields& fields) {
    fields("normalToggle", modeToggles[0])("fastToggle", modeToggles[1])("ultraFastToggle", modeToggles[2]);
    fields("normalDifficultyToggle", difficultyToggles[0])("hardDifficultyToggle", difficultyToggles[1]);
    fields("rationalSlaveDifficultyToggle", difficultyToggles[2]);
    fields("modeDescriptionText", modeDescriptionText)("difficultyDescriptionText", difficultyDescriptionText);
}

void ModeToggles::Bind(Object* owner, const Callback& onPicked) {
    BindRow<GameMode>(modeToggles, owner, std::bind_front(&ModeToggles::SelectMode, this), onPicked);
    BindRow<GameDifficulty>(difficultyToggles, owner, std::bind_front(&ModeToggles::SelectDifficulty, this), onPicked);
}

void ModeToggles::ShowCurrentChoice() const {
    ShowRow(modeToggles, GameModeSettings::Current());
    ShowRow(difficultyToggles, GameModeSettings::CurrentDifficulty());
    UpdateDescriptions();
}

void ModeToggles::SelectMode(GameMode mode) const {
    GameModeSettings::SetCurrent(mode);
    UpdateDescriptions();
    Log::Info("[{0}] 内容模式切换为: {1}", logTag, GameModeSettings::GetDisplayName(mode));
}

void ModeToggles::SelectDifficulty(GameDifficulty difficulty) const {
    GameModeSettings::SetCurrentDifficulty(difficulty);
    UpdateDescriptions();
    Log::Info("[{0}] 难度模式切换为: {1}", logTag, GameModeSettings::GetDifficultyDisplayName(difficulty));
}

void ModeToggles::UpdateDescriptions() const {
    if (modeDescriptionText) modeDescriptionText->text = GetModeDescription(GameModeSettings::Current());
    if (difficultyDescriptionText) {
        difficultyDescriptionText->text = GetDifficultyDescription(GameModeSettings::CurrentDifficulty());
    }
}

std::string_view ModeToggles::GetModeDescription(GameMode mode) {
    switch (mode) {
        case GameMode::Fast: return "快速模式：跳过剧情步骤，保留核心玩法推进。";
        case GameMode::UltraFast: return "极速模式：仅保留夜晚核心玩法，并提供极速开局资源。";
        default: return "正常模式：完整体验全部主线内容与玩法流程。";
    }
}

std::string_view ModeToggles::GetDifficultyDescription(GameDifficulty difficulty) const {
    switch (difficulty) {
        case GameDifficulty::Hard:
            return "困难难度：高稀有资源更难获得，打野成功率与收益下降，学生敲门概率降低，开局金钱更少。";
        case GameDifficulty::RationalSlave: return rationalSlaveDescription;
        default: return "普通难度：不额外施加限制，按基础设计体验游戏。";
    }
}

}  // namespace afterhours
