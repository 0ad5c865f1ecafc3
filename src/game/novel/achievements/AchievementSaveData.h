/*
 * Sets out the JSON form in which the visual novel's unlocks are kept. The main struct nests the
 * registry, and each Describe pairs stored names with members for whatever walks the fields.
 * AchievementManager::BuildSaveData fills both structs before a save, and loading restores the
 * unlocked ids alone.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/settings/Reach.h"

namespace afterhours {

// The definitions as they were when the store was written, in parallel lists. Nothing reads them back but for a count.
struct AchievementRegistryData {
    void Describe(Fields& fields) {
        fields("achievementIds", achievementIds, Reach::Achievements, Reach::Key);
        fields("achievementNames", achievementNames, Reach::Achievements, Reach::Label);
        fields("achievementDescriptions", achievementDescriptions, Reach::Achievements, Reach::Label);
        fields("achievementConditions", achievementConditions, Reach::Achievements, Reach::Label);
        fields("achievementSteamApiNames", achievementSteamApiNames, Reach::Achievements, Reach::Key);
    }

    // Index i in each of the five lists belongs to the same achievement, so an entry must be added
    // to all of them or to none.
    std::vector<std::string> achievementIds;
    std::vector<std::string> achievementNames;
    std::vector<std::string> achievementDescriptions;
    // BuildSaveData fills this with a copy of achievementIds.
    std::vector<std::string> achievementConditions;
    std::vector<std::string> achievementSteamApiNames;
};

// The store of the visual novel's achievements.
struct AchievementSaveData {
    void Describe(Fields& fields) {
        fields("unlockedAchievements", unlockedAchievements, Reach::Achievements.Once(), Reach::Key)("registry",
                                                                                                     registry);
        fields("saveVersion", saveVersion, Reach::Stamp)("saveTimestamp", saveTimestamp);
    }

    std::vector<std::string> unlockedAchievements;
    AchievementRegistryData registry;
    std::string saveVersion = "2.1";
    // Unix seconds. Zero or less counts as no known time, and the log messages then leave the time
    // out.
    std::int64_t saveTimestamp = 0;
};

}  // namespace afterhours
