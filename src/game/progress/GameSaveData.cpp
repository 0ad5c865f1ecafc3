/*
 * Names the fields of a save file and its smaller records, and turns some of the stored values
 * into what the game and the player use. Mode and difficulty are held as plain numbers and become
 * enums in the two GetResolved methods, on which ModeAndDifficultyName builds.
 */
#include "game/progress/GameSaveData.h"

#include "engine/core/Fields.h"
#include "engine/platform/Calendar.h"
#include "game/settings/Reach.h"
#include "game/shell/Nickname.h"

namespace afterhours {

// Stops the build if one nickname limit changes without the other. At 64 bytes a grapheme, a limit
// of 10 graphemes would need 640 bytes.
static_assert(Reach::Nickname.bytes == NicknameLength * 64, "a saved nickname holds as many graphemes as one typed");

void BoolVarEntry::Describe(Fields& fields) {
    fields("name", name, Reach::Key)("value", value);
}

void ItemStateEntry::Describe(Fields& fields) {
    fields("guid", guid, Reach::Key)("json", json, Reach::StateText);
}

void GraphSaveData::Describe(Fields& fields) {
    fields("graphName", graphName, Reach::Key)("graphIndexInStoryPool", graphIndexInStoryPool, Within{0, INT_MAX});
}

void GameSaveData::Describe(Fields& fields) {
    // Mode and difficulty get no range here; GetResolvedGameMode and GetResolvedGameDifficulty
    // deal with a number that names no enumerator.
    fields("saveTime", saveTime, Reach::Stamp)("saveVersion", saveVersion)("gameMode", gameMode)("gameDifficulty",
                                                                                                 gameDifficulty);
    fields("flowStepIndex", flowStepIndex)("flowState", flowState)("playerNickname", playerNickname, Reach::Nickname);
    fields("chosenRoommate", chosenRoommate, Reach::Key)("gaveOmbrelDrink", gaveOmbrelDrink);
    // A context that no scene has loads like one without its part.
    fields("context", context, Within{0, static_cast<int>(SaveContext::SnackShop)});
    fields("boolVariables", boolVariables, Reach::StoryFlags.Once("name").LastCopyStands())("inventory", inventory)(
        "isAutoSave", isAutoSave);
    fields("gameEndStats", gameEndStats)("nightVisitPlan", nightVisitPlan)("graphData", graphData);
    fields("searchGameData", searchGameData)("nightGameData", nightGameData);
    fields("itemStates", itemStates, Reach::RoomObjects.Once("guid").LastCopyStands());
}

// Also the default initializer of saveTime, so a GameSaveData built without a time is stamped with
// the moment it was made.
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

// Tidied on each call; the stored nickname stays as it was read.
std::string GameSaveData::ShownNickname() const {
    return TidyNickname(playerNickname);
}

}  // namespace afterhours
