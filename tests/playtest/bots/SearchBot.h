#pragma once

#include "playtest/Playtest.h"
#include "playtest/bots/ParkMap.h"

namespace afterhours {

class ActivityPoint;
class ResourcePoint;

// Plays the search day: by keys, or on a phone with one thumb on the stick and the other on the buttons.
class SearchBot {
public:
    // Waits for the bus to arrive.
    explicit SearchBot(Playtest& player);

    // The activities, as much searching as time allows, and the bus.
    void PlayDay();
    void Search(int points);
    // Selects something on the hotbar that can be eaten or drunk, and searches on while there is none.
    void PickFood();
    void DoActivities();
    void Board();
    void WalkTo(Vec2 place, float reach = 1.2f);

private:
    void Search(ResourcePoint& point);
    void Join(ActivityPoint& activity);
    void Act(const std::string& button, float seconds = 0);
    void Steer(Vec2 direction);
    void LetGo();
    void FinishTalk();

    Playtest& player;
    ParkMap map;
    bool isHoldingStick = false;
};

}  // namespace afterhours
