#pragma once

#include "game/search/map/PlayerZone.h"

namespace afterhours {

// Where the player boards the bus. It is absent until the day's activities are done.
class EvacuationEntrance final : public PlayerZone {
public:
    void OnCreated() override { Owner().SetActive(false); }
};

}  // namespace afterhours
