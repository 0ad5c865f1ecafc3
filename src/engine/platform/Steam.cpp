/*
 * Holds a borrowed pointer to a statistics client in one service: Connect sets or clears it, and
 * UserStats throws std::logic_error while it is null.
 */
#include "engine/platform/Steam.h"

#include <stdexcept>

#include "engine/core/Service.h"

namespace afterhours {
namespace {

struct SteamConnection {
    SteamUserStats* client = nullptr;
};

}  // namespace

bool Steam::IsInitialized() {
    return Service<SteamConnection>().client != nullptr;
}

SteamUserStats& Steam::UserStats() {
    if (!IsInitialized()) throw std::logic_error("Steam is not initialised");
    return *Service<SteamConnection>().client;
}

void Steam::Connect(SteamUserStats* client) {
    Service<SteamConnection>().client = client;
}

}  // namespace afterhours
