#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/progress/GameEndStatsData.h"
#include "game/progress/InventorySaveData.h"
#include "game/progress/NightGameSaveData.h"
#include "game/progress/NightVisitPlanSaveData.h"
#include "game/progress/SearchGameSaveData.h"

namespace afterhours {

// Which kind of scene a save was made in. The snack shop refuses to save, so its number is never written.
enum class SaveContext { None, Graph, SearchGame, NightGame, SnackShop };

struct BoolVarEntry {
    void Describe(Fields& fields);

    std::string name;
    bool value = false;
};

// A room object's own state text.
struct ItemStateEntry {
    void Describe(Fields& fields);

    std::string guid;
    std::string json;
};

// For reference only: a dialogue step always starts over.
struct GraphSaveData {
    void Describe(Fields& fields);

    std::string graphName;
    int graphIndexInStoryPool = 0;
};

// One save file. The names and the order of all these records' fields are the file format.
struct GameSaveData {
    static constexpr int CurrentVersion = 6;

    static std::string TimeOfNow();

    void Describe(Fields& fields);
    GameMode GetResolvedGameMode() const;
    GameDifficulty GetResolvedGameDifficulty() const;
    // Both display names, as in "普通 / 困难".
    std::string ModeAndDifficultyName() const;
    std::string ShownNickname() const;

    std::string saveTime = TimeOfNow();
    int saveVersion = CurrentVersion;
    int gameMode = 0;
    int gameDifficulty = 0;
    int flowStepIndex = 0;
    int flowState = 0;
    std::string playerNickname = "我";
    std::string chosenRoommate;
    bool gaveOmbrelDrink = false;
    SaveContext context = SaveContext::None;
    std::vector<BoolVarEntry> boolVariables;
    InventorySaveData inventory;
    bool isAutoSave = false;
    GameEndStatsData gameEndStats;
    std::optional<NightVisitPlanSaveData> nightVisitPlan;
    std::optional<GraphSaveData> graphData;
    std::optional<SearchGameSaveData> searchGameData;
    std::optional<NightGameSaveData> nightGameData;
    std::vector<ItemStateEntry> itemStates;
};

}  // namespace afterhours
