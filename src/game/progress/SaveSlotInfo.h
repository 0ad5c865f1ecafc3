#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "game/progress/GameSaveData.h"
#include "game/progress/SaveLoadMode.h"

namespace afterhours {

// One slot as the save/load panel lists it.
struct SaveSlotInfo {
    static SaveSlotInfo Of(int slot);
    // The newest save first, the empty slots last.
    static std::vector<SaveSlotInfo> ListFor(SaveLoadMode mode);
    // The slot that the run auto-saves into, or -1.
    static int RunAutoSaveSlot();
    static std::optional<int> GetNextAvailableManualSlot();

    std::string GetSaveDisplayText() const;

    int slotIndex = 0;
    bool hasSave = false;
    std::optional<GameSaveData> save{};  // None also for a file that cannot be loaded.
    DateTime saveTime{};                 // The earliest there is, if it is unknown.
};

// A stored time as one would say it, such as "昨天 21:30".
std::string FormatSaveTime(const std::string& stored);

}  // namespace afterhours
