#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Survey.h"
#include "playtest/Playtest.h"

namespace afterhours {
namespace {

constexpr float LongestStandstill = 120;
constexpr int InputsBetweenLooks = 5;
constexpr Key Keys[] = {Key::W,     Key::A,      Key::S,   Key::D, Key::E,      Key::F,      Key::I,         Key::Space,
                        Key::Enter, Key::Escape, Key::Tab, Key::Q, Key::Digit1, Key::Digit2, Key::Backspace, Key::J};

// Mostly something that can be tapped, sometimes anywhere.
Vec2 PickPoint(RandomGenerator& random) {
    const auto targets = Survey::TapTargets();
    if (targets.empty() || random.Value() < 0.1f) return ScreenSize * Vec2{random.Value(), random.Value()};
    return targets[random.Range(0, static_cast<int>(targets.size()))].point;
}

void DoSomething(Playtest& player, RandomGenerator& random) {
    const float roll = random.Value();
    const Vec2 point = PickPoint(random);
    if (roll < 0.65f) {
        player.TapAt(point);
    } else if (roll < 0.77f) {
        player.TapAt(point);
        player.TapAt(point);
    } else if (roll < 0.87f) {
        player.DragBetween(point, PickPoint(random));
    } else if (Input::IsTextInputActive()) {
        player.Type("猴<b>😀");
    } else {
        const Key key = Keys[random.Range(0, static_cast<int>(std::size(Keys)))];
        player.Press(key, random.Range(0.f, 0.5f));
    }
    player.Wait(random.Value() < 0.5f ? 0 : random.Range(0.f, 0.6f));
}

}  // namespace

// A request to quit only ends Application::Run, so the monkey plays on past the exit buttons.
void Playtest::Monkey(int inputs) {
    RandomGenerator random(Random::Generator().Next());
    std::string screen;
    float lastChange = Time::Now(Clock::Real);
    for (int count = 1; count <= inputs; ++count) {
        DoSomething(*this, random);
        if (count % InputsBetweenLooks != 0) continue;
        if (std::string now = DescribeScreen(); now != screen) {
            screen = std::move(now);
            lastChange = Time::Now(Clock::Real);
        } else if (Time::Now(Clock::Real) - lastChange > LongestStandstill) {
            throw PlaytestFailure(Format("nothing has responded for {0} s, at input {1}", LongestStandstill, count));
        }
    }
}

}  // namespace afterhours
