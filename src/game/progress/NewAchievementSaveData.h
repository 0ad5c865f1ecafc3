#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/settings/Reach.h"

namespace afterhours {

// The achievements that the game had when the store was written, in four parallel lists. It is never read back.
struct NewAchievementRegistryData {
    void Describe(Fields& fields) {
        fields("achievementIds", achievementIds, Reach::Achievements);
        fields("achievementNames", achievementNames, Reach::Achievements, Reach::Label);
        fields("achievementDescriptions", achievementDescriptions, Reach::Achievements, Reach::Label);
        fields("achievementSteamApiNames", achievementSteamApiNames, Reach::Achievements, Reach::Key);
    }

    std::vector<int> achievementIds;
    std::vector<std::string> achievementNames;
    std::vector<std::string> achievementDescriptions;
    std::vector<std::string> achievementSteamApiNames;
};

// The store of the second game's achievements.
struct NewAchievementSaveData {
    void Describe(Fields& fields) {
        fields("unlockedAchievementIds", unlockedAchievementIds, Reach::Achievements.Once())("registry", registry);
        fields("saveVersion", saveVersion, Reach::Stamp)("saveTimestamp", saveTimestamp);
    }

    std::vector<int> unlockedAchievementIds;
    NewAchievementRegistryData registry;
    std::string saveVersion = "2.0";
    std::int64_t saveTimestamp = 0;  // Seconds since 1970 began in UTC.
};

}  // namespace afterhours
