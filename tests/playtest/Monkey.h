#pragma once

#include <functional>
#include <string>

#include "engine/core/Random.h"
#include "playtest/MonkeyChoice.h"
#include "playtest/Playtest.h"

namespace afterhours {

// Random input. Between fits of fooling about, it tries in earnest to reach the next milestone (a step, a turn, a
// chapter) without the settings, the saves or the way to the menu. When that takes long the fits cease, and if it still
// cannot get on, the game is soft-locked, however lively its HUD.
class Monkey {
public:
    // Mischief is the greatest chance that an earnest input is followed by a fit.
    explicit Monkey(Playtest& player, float mischief = 0.2f);

    void Play(int inputs);
    void PlayUntil(const std::function<bool()>& isDone);

private:
    void Act();
    void FoolAbout();
    void UseKeyboard();
    void OfferItem();
    void TapTwoAtOnce();
    void DragAcrossAnotherInput();
    void PressOn();
    void RoamPark();
    Vec2 AnyPoint();
    void NoteProgress();
    void NoteScreen();

    Playtest& player;
    float mischief;
    RandomGenerator random;
    MonkeyChoice choice;
    int inputCount = 0;
    std::string milestone;
    float milestoneSince = 0;
    float chanceOfFit = 0;
    int inputsLeftInFit = 0;
    std::string screen;
    float screenSince = 0;
};

}  // namespace afterhours
