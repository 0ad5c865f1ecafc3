#pragma once

#include "playtest/Playtest.h"

namespace afterhours {

class BadmintonGame;

// Plays badminton by the keys, or on a phone with two fingers. It watches the match as a player would and changes
// nothing but through input.
class BadmintonBot {
public:
    // An idle player does nothing but serve.
    enum class Effort { Idle, Skilled };

    static BadmintonGame* Match();

    explicit BadmintonBot(Playtest& player) : player(player) {}

    void PlayMoment(Effort effort);
    // Waits for a match and plays until it is gone. Fails if a rally hangs.
    void PlayMatch(const std::function<Effort(const BadmintonGame&)>& effortFor);

private:
    void Return(const BadmintonGame& match);
    void Steer(int wanted);
    void SetHeld(Key key, const char* button, int finger, bool held) const;
    void TapHit() const;

    Playtest& player;
    int direction = 0;
};

}  // namespace afterhours
