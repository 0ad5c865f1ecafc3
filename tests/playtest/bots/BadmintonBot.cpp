/*
 * Plays badminton by working out where the shuttle will drop, walking there and hitting once it is
 * about to come within reach. PlayMatch repeats PlayMoment until the match is gone, asking anew
 * each time how hard to try; PlayMoment either returns the shuttle or stands still and serves.
 * Input goes out through SetHeld, as a key or as a finger on a button. The bot remembers which way
 * it is steering, so movement must go through Steer alone.
 */
#include "playtest/bots/BadmintonBot.h"

#include "engine/scene/Transform.h"
#include "game/badminton/MiniGameManager.h"
#include "game/badminton/court/BallController.h"
#include "game/badminton/match/BadmintonGame.h"
#include "game/badminton/players/PlayerController.h"
#include "game/badminton/players/Racket.h"

namespace afterhours {
namespace {

using enum BadmintonBot::Effort;

// In seconds of real time, during which neither the match state nor the shuttle's side has
// changed.
constexpr float LongestStayOnOneSide = 20;
// The same at every frame rate, so that the opponent can be compared across them.
constexpr float ReactionTime = 1.f / 30;
constexpr float Wall = 6.9f;
constexpr float Ceiling = 5.9f;
constexpr float Reach = 1.1f;
constexpr float HittingHeight = -0.9f;
constexpr float WaitingPlace = -4;
constexpr float StepBack = 0.2f;

// The shuttle as a practised eye sees it coming, rebounds and all.
struct Flight {
    void Step() {
        constexpr float Pull = -9.8f, Drag = 0.2f, Rebound = -0.2f;
        velocity = (velocity + Vec2{0, Pull * Time::FixedDelta}) * (1 - Drag * Time::FixedDelta);
        position += velocity * Time::FixedDelta;
        // A shuttle that meets the wall at speed 10 comes back at 2. The clamp below puts it back
        // on the edge, so that the next step does not start outside and turn it round again.
        if (std::abs(position.x) > Wall) velocity.x *= Rebound;
        if (position.y > Ceiling) velocity.y *= Rebound;
        position = {Clamp(position.x, -Wall, Wall), std::min(position.y, Ceiling)};
    }

    // Both conditions count: a shuttle that is low but still rising has not dropped.
    bool HasDropped() const { return velocity.y < 0 && position.y < HittingHeight; }

    Vec2 position;
    Vec2 velocity;
};

Flight FlightOf(const BadmintonGame& match) {
    const BallMovementInfo now = match.Ball().GetMovementInfo();
    return {now.position, now.velocity};
}

float PlaceToStand(Flight flight) {
    while (!flight.HasDropped()) flight.Step();
    // A shuttle that drops at 3 while flying right is left to the opponent, and the bot waits at
    // -4; one that drops at -2 is met from -2.2.
    return flight.position.x > 0.5f && flight.velocity.x > 0 ? WaitingPlace : flight.position.x - StepBack;
}

// Hitting this late makes a high shot, which the opponent likes least.
bool ComesInReach(Flight flight, Vec2 shoulder) {
    flight.Step();
    // Rules out a shuttle that rises to the right, as it does after the bot's own hit.
    return Distance(flight.position, shoulder) < Reach && (flight.velocity.y < 0 || flight.velocity.x < 0);
}

const Bot sweep("badminton-sweep",
                [](Playtest& player) { BadmintonBot(player).PlayMatch([](const BadmintonGame&) { return Skilled; }); });

// Gives away one round.
const Bot win("badminton-win", [](Playtest& player) {
    // Asked again at each moment, so the bot starts to play as soon as the opponent has won a
    // round.
    BadmintonBot(player).PlayMatch([](const BadmintonGame& match) { return match.AIRoundWins() ? Skilled : Idle; });
});

const Bot lose("badminton-lose",
               [](Playtest& player) { BadmintonBot(player).PlayMatch([](const BadmintonGame&) { return Idle; }); });

}  // namespace

BadmintonGame* BadmintonBot::Match() {
    return MiniGameManager::Instance ? MiniGameManager::Instance->GetCurrentBadmintonGame() : nullptr;
}

void BadmintonBot::PlayMatch(const std::function<Effort(const BadmintonGame&)>& effortFor) {
    player.Await("a badminton match", [] { return Match() != nullptr; });
    std::pair<GameState, bool> lastSeen;
    float since = Time::Now(Clock::Real);
    for (const Ref<BadmintonGame> match = Match(); match;) {
        const std::pair seen{match->CurrentState(), FlightOf(*match).position.x < 0};
        // Stores the new view and compares it with the old one; any change restarts the clock.
        if (std::exchange(lastSeen, seen) != seen) since = Time::Now(Clock::Real);
        if (Time::Now(Clock::Real) - since > LongestStayOnOneSide) throw PlaytestFailure("the rally hangs");
        PlayMoment(effortFor(*match));
    }
}

void BadmintonBot::PlayMoment(Effort effort) {
    const BadmintonGame* match = Match();
    if (match && match->CurrentState() == GameState::Playing && effort == Skilled) {
        Return(*match);
    } else {
        // Lets go of a held direction first, or the player would walk on.
        Steer(0);
        if (match && match->IsPlayerToServe()) TapHit();
    }
    player.Wait(ReactionTime);
}

void BadmintonBot::Return(const BadmintonGame& match) {
    constexpr float NearEnough = 0.25f;
    const PlayerController& self = match.Player();
    const Flight flight = FlightOf(match);
    const float gap = PlaceToStand(flight) - self.GetTransform().Position().x;
    // Gives 1, 0 or -1: a gap of 0.5 steers right, 0.1 stands still. The slack keeps the bot from
    // trembling about its place.
    Steer((gap > NearEnough) - (gap < -NearEnough));
    const Vec2 shoulder = self.PlayerRacket()->GetTransform().Position();
    if (self.CanSwing() && ComesInReach(flight, shoulder)) TapHit();
}

void BadmintonBot::Steer(int wanted) {
    const auto hold = [this](bool held) {
        if (direction < 0) SetHeld(Key::A, "MoveLeft", 0, held);
        if (direction > 0) SetHeld(Key::D, "MoveRight", 0, held);
    };
    if (wanted == direction) return;
    // hold reads the current direction, so the old key must be released before the direction
    // changes and the new one pressed after.
    hold(false);
    direction = wanted;
    hold(true);
}

void BadmintonBot::TapHit() const {
    for (bool held : {true, false}) SetHeld(Key::Space, "Hit", 1, held);
}

void BadmintonBot::SetHeld(Key key, const char* button, int finger, bool held) const {
    if (!player.Options().android) return Input::InjectKey(key, held);
    // Without a visible button the point falls back to the origin, so that a release is still sent
    // for the finger.
    const Vec2 point = Target::Named(button).Center().value_or(Vec2());
    Input::InjectPointer(held ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp, point, finger);
}

}  // namespace afterhours
