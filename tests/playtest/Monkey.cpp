/*
 * Plays the game with random input to find where it breaks or gets stuck. Each act first notes how
 * far the game has come and then either makes an earnest choice or, while a fit lasts, does
 * something foolish. A new milestone restarts the clock for the effort and draws a new chance of
 * fits. Play fails when the milestone or the screen has stayed the same for too long, and
 * PlayUntil adds the input count and the milestone to the message.
 */
#include "playtest/Monkey.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/night/NightGameManager.h"
#include "game/night/students/InteractableStudent.h"
#include "game/novel/StoryManager.h"
#include "game/novel/UIManager.h"
#include "game/run/GameFlowManager.h"
#include "game/shell/GlobalSceneManager.h"

namespace afterhours {
namespace {

using Kind = InputEvent::Kind;

constexpr float LongestStandstill = 120;
// Seconds within one milestone. Fits start only in the first 300, which leaves 900 of earnest play
// before the effort is given up at 1200.
constexpr float LongestFooling = 300;
constexpr float LongestEffort = 1200;
constexpr int LongestFit = 25;
constexpr int InputsBetweenLooks = 40;
// E stands here twice, so it comes up in two of fifteen presses.
constexpr Key Keys[] = {Key::W,   Key::A,      Key::S,      Key::D,      Key::E,
                        Key::E,   Key::I,      Key::Space,  Key::Enter,  Key::Escape,
                        Key::Tab, Key::Digit1, Key::Digit2, Key::Digit6, Key::Backspace};

float Now() {
    return Time::Now(Clock::Real);
}

// Opening and closing panels changes nothing of this, and neither does chatting in the room.
std::string Milestone() {
    if (const UIManager* novel = UIManager::Instance) {
        if (novel->GetCurrentState() == UIManager::UIState::BadmintonGame) return "match";
        if (novel->GetCurrentState() == UIManager::UIState::GameEnd) return "novel's ending";
        return novel->IsInStory() ? Format("chapter {0}", StoryManager::Instance->CurrentGraphIndex()) : "novel";
    }
    // The first part of the game that exists gives the name: the novel before the night, the night
    // before the run, and the base scene last.
    if (const NightGameManager* night = NightGameManager::Instance) return Format("turn {0}", night->CurrentTurn());
    const GameFlowManager* flow = GameFlowManager::Instance;
    if (flow && flow->IsRunning()) return Format("step {0}", flow->CurrentIndex());
    return GlobalSceneManager::Instance ? GlobalSceneManager::Instance->CurrentBaseScene() : "boot";
}

}  // namespace

// Takes a single number from the shared generator for its own, so later draws from its own do not
// shift the game's.
Monkey::Monkey(Playtest& player, float mischief)
    : player(player), mischief(mischief), random(Random::Generator().Next()), choice(random) {}

void Monkey::Play(int inputs) {
    // The end is fixed when Play is called. Each act counts one input, so the equality is met
    // exactly; a negative number would never be reached.
    PlayUntil([this, last = inputCount + inputs] { return inputCount == last; });
}

// A request to quit only ends Application::Run, so the monkey plays on past the exit buttons.
void Monkey::PlayUntil(const std::function<bool()>& isDone) {
    try {
        while (!isDone()) Act();
    } catch (const PlaytestFailure& failure) {
        throw PlaytestFailure(Format("at input {0}, in {1}: {2}", inputCount, milestone, failure.what()));
    }
    // A key or finger that is still down would otherwise go on acting after the monkey has
    // stopped.
    Input::InjectReleaseOfAll();
}

void Monkey::Act() {
    // Comes before any input, so the first act already has a milestone and a chance of fits.
    NoteProgress();
    if (++inputCount % InputsBetweenLooks == 0) NoteScreen();
    if (inputsLeftInFit > 0) {
        --inputsLeftInFit;
        return FoolAbout();
    }
    PressOn();
    const bool mayFool = Now() < milestoneSince + LongestFooling;
    // The fit begins with the next act. One is drawn only after an earnest input, so two fits are
    // always at least one such input apart.
    if (mayFool && random.Value() < chanceOfFit) inputsLeftInFit = random.Range(1, LongestFit);
}

void Monkey::FoolAbout() {
    // One roll is cut into shares: 45% taps, 12% offers, 10% double taps, 3% long presses, 10%
    // drags, 4% each for the two-finger tricks, 2% wheel and 10% keyboard. A roll of 0.6 is a
    // double tap.
    const float roll = random.Value();
    const Vec2 point = AnyPoint();
    if (roll < 0.45f) {
        player.TapAt(point);
    } else if (roll < 0.57f) {
        OfferItem();
    } else if (roll < 0.67f) {
        player.TapAt(point);
        player.TapAt(point);
    } else if (roll < 0.7f) {
        player.TapAt(point, random.Range(0.f, 1.5f));
    } else if (roll < 0.8f) {
        player.DragBetween(point, AnyPoint());
    } else if (roll < 0.84f) {
        DragAcrossAnotherInput();
    } else if (roll < 0.88f) {
        TapTwoAtOnce();
    } else if (roll < 0.9f) {
        Input::Inject({.kind = Kind::Wheel, .position = point, .notches = {0, random.Range(-5.f, 5.f)}});
    } else {
        UseKeyboard();
    }
    // Half of the time there is no wait, so inputs also come on each other's heels.
    player.Wait(random.Value() < 0.5f ? 0 : random.Range(0.f, 0.6f));
}

void Monkey::UseKeyboard() {
    // Mixes a wide character, a tag, an emoji and a placeholder, which a text field has to take as
    // plain text.
    if (Input::IsTextInputActive() && random.Value() < 0.5f) return player.Type("猴<b>😀{0}");
    const Key key = Keys[random.Range(0, static_cast<int>(std::size(Keys)))];
    player.Press(key, random.Range(0.f, 1.f));
}

// Blind drags all but never lead from the hotbar to a student.
void Monkey::OfferItem() {
    const auto slot = Target::Named(Format("Hotbar/Slot_{0}", random.Range(0, 6))).TapPoint();
    // Without a night or a slot that can be tapped this passes without any input.
    if (!slot || !NightGameManager::Instance) return;
    auto students = NightGameManager::Instance->ActiveStudents();
    random.Shuffle(students);
    for (const InteractableStudent* student : students) {
        if (const auto point = Target::Of(*student).TapPoint()) return player.DragBetween(*slot, *point);
    }
    // No student in this view can be tapped, so the next view may offer one.
    player.TryTap(Target::Named("NextView"));
}

void Monkey::TapTwoAtOnce() {
    const Vec2 points[] = {AnyPoint(), AnyPoint()};
    // Both fingers go down before the step and up before the next, so the game sees each pair in
    // one frame.
    for (const Kind kind : {Kind::PointerDown, Kind::PointerUp}) {
        for (const int finger : {0, 1}) Input::InjectPointer(kind, points[finger], finger);
        player.Step();
    }
}

// A second finger holds on to something while the screen changes under it.
void Monkey::DragAcrossAnotherInput() {
    constexpr int Finger = 1;
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Input::InjectPointer(Kind::PointerDown, from, Finger);
    player.Step();
    Input::InjectPointer(Kind::PointerMove, Lerp(from, to, 0.5f), Finger);
    random.Value() < 0.7f ? player.TapAt(AnyPoint()) : UseKeyboard();
    Input::InjectPointer(Kind::PointerMove, to, Finger);
    player.Wait(random.Range(0.f, 1.f));
    // One time in five the touch is cancelled rather than lifted, which must not leave the drag
    // hanging.
    Input::InjectPointer(random.Value() < 0.8f ? Kind::PointerUp : Kind::PointerCancel, to, Finger);
}

void Monkey::PressOn() {
    // The match waits for a serve.
    if (milestone == "match") player.Press(Key::Space);
    // A dialogue over the park is answered like any other, without walking.
    if (Scenes::Find("SearchGameScene") && !GameFlowManager::Instance->InOverlayDialogue()) RoamPark();
    player.LetChoicesSettle();
    const auto point = choice.Pick(Mood::Earnest);
    if (point) player.TapAt(*point);
    // With nothing to tap, half a second is given for something to appear.
    player.Wait(point ? random.Range(0.f, 0.2f) : 0.5f);
}

// The day ends by itself; until then, walk and search whatever is near.
void Monkey::RoamPark() {
    constexpr Key Directions[] = {Key::W, Key::A, Key::S, Key::D};
    const Key direction = Directions[random.Range(0, 4)];
    // E is held during the walk, so whatever is passed gets searched. The step after its release
    // lets the game see the key up before it is pressed again.
    Input::InjectKey(Key::E, true);
    player.Press(direction, random.Range(0.f, 2.f));
    Input::InjectKey(Key::E, false);
    player.Step();
    player.Press(Key::E, random.Range(0.f, 2.f));
}

// Mostly something that can be tapped, sometimes anywhere.
Vec2 Monkey::AnyPoint() {
    const Vec2 anywhere = ScreenSize * Vec2{random.Value(), random.Value()};
    // The random point also serves when there is nothing to tap.
    return random.Value() < 0.1f ? anywhere : choice.Pick(Mood::Fooling).value_or(anywhere);
}

void Monkey::NoteProgress() {
    if (std::string now = Milestone(); now != milestone) {
        milestone = std::move(now);
        milestoneSince = Now();
        // Squaring favours small chances: with a mischief of 0.4, a draw of 0.5 gives 0.1 and not
        // 0.2. Some stretches are thus almost earnest and others wild.
        chanceOfFit = mischief * std::pow(random.Value(), 2.f);
        Log::Info("[Monkey] input {0}: {1}", inputCount, milestone);
    } else if (Now() > milestoneSince + LongestEffort) {
        throw PlaytestFailure(Format("there has been no way on for {0} s", LongestEffort));
    }
}

void Monkey::NoteScreen() {
    // Looks are 40 inputs apart, so a screen that changed and came back in between counts as
    // unchanged, and a standstill is found only at the first look after its time is up.
    if (std::string now = DescribeScreen(); now != screen) {
        screen = std::move(now);
        screenSince = Now();
    } else if (Now() - screenSince > LongestStandstill) {
        throw PlaytestFailure(Format("nothing has responded for {0} s", LongestStandstill));
    }
}

}  // namespace afterhours
