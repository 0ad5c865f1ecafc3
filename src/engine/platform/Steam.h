#pragma once

#include <optional>
#include <string_view>

namespace afterhours {

// Steam's user statistics, as far as the game uses them.
class SteamUserStats {
public:
    virtual ~SteamUserStats() = default;

    // Whether the player has it; nothing if the query fails.
    virtual std::optional<bool> GetAchievement(std::string_view name) = 0;
    virtual bool SetAchievement(std::string_view name) = 0;
    // Sends the pending changes.
    virtual bool StoreStats() = 0;
};

// The game ships without a Steam client, so nothing but a test ever connects one.
namespace Steam {

bool IsInitialized();
// Only while initialised.
SteamUserStats& UserStats();
// The caller keeps ownership; none disconnects.
void Connect(SteamUserStats* client);

}  // namespace Steam
}  // namespace afterhours
