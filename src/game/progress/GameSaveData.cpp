#include "game/progress/GameSaveData.h"

#include "engine/core/Fields.h"
#include "engine/platform/Calendar.h"
#include "game/shell/Nickname.h"

namespace afterhours {

void BoolVarEntry::Describe(Fields& fields) {
    fields("name", name)("value", value);
}

void ItemStateEntry::Describe(Fields& fields) {
    fields("guid", guid)("json", json);
}

void GraphSaveData::Describe(Fields& fields) {
    fields("graphName", graphName)("graphIndexInStoryPool", graphIndexInStoryPool);
}

void GameSaveData::Describe(Fields& fields) {
    fields("saveTime", saveTime)("saveVersion", saveVersion)("gameMode", gameMode)("gameDifficulty", gameDifficulty);
    fields("flowStepIndex", flowStepIndex)("flowState", flowState)("playerNickname", playerNickname);
    fields("chosenRoommate", chosenRoommate)("gaveOmbrelDrink", gaveOmbrelDrink)("context", context);
    fields("boolVariables", boolVariables)("inventory", inventory)("isAutoSave", isAutoSave);
    fields("gameEndStats", gameEndStats)("nightVisitPlan", nightVisitPlan)("graphData", graphData);
    fields("searchGameData", searchGameData)("nightGameData", nightGameData)("itemStates", itemStates);
}

std::string GameSaveData::TimeOfNow() {
    return Format("{0:yyyy-MM-dd HH:mm:ss}", Calendar::Now());
}

GameMode GameSaveData::GetResolvedGameMode() const {
    return EnumFromInt(gameMode, GameMode::Normal);
}

GameDifficulty GameSaveData::GetResolvedGameDifficulty() const {
    return EnumFromInt(gameDifficulty, GameDifficulty::Normal);
}

std::string GameSaveData::ModeAndDifficultyName() const {
    return GameModeSettings::GetCombinedDisplayName(GetResolvedGameMode(), GetResolvedGameDifficulty());
}

std::string GameSaveData::ShownNickname() const {
    return TidyNickname(playerNickname);
}

}  // namespace afterhours
