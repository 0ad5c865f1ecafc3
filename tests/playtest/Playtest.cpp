/*
 * Plays the game by injecting input and stepping it one frame at a time. The waits come down to
 * Step, which runs a frame of fixed length and then throws if Hear has collected a warning or an
 * error, so a problem surfaces in whichever command ran that frame. Commands that press a target
 * let choices settle before they look for its tap point, since frames pass meanwhile and the
 * target may move.
 */
#include "playtest/Playtest.h"

#include <sys/stat.h>

#include <algorithm>
#include <iostream>
#include <map>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Survey.h"
#include "game/Game.h"

namespace afterhours {
namespace {

namespace fs = std::filesystem;

// At 60 frames a second Within looks 15 times a second. It steps in whole groups, so it may run up
// to three frames over its time.
constexpr int FramesBetweenLooks = 4;
constexpr int DragFrames = 8;

// Bots register from constructors at namespace scope in other files, whose order is unspecified,
// so the map is made on first use.
std::map<std::string, Bot::Play>& Bots() {
    static std::map<std::string, Bot::Play> bots;
    return bots;
}

// Pipes too, which tests leave where a file of the player's should be.
void CopyFolder(const fs::path& from, const fs::path& to) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path copy = to / entry.path().filename();
        if (entry.is_fifo()) {
            if (mkfifo(copy.c_str(), 0600) != 0) throw std::runtime_error("cannot make the pipe " + copy.string());
        } else if (entry.is_directory() && !entry.is_symlink()) {
            // is_directory follows links, so without the second test a linked folder would be
            // walked and copied instead of kept as a link.
            fs::create_directory(copy);
            CopyFolder(entry.path(), copy);
        } else {
            fs::copy(entry.path(), copy, fs::copy_options::copy_symlinks);
        }
    }
}

}  // namespace

Bot::Bot(std::string name, Play play) {
    Bots()[std::move(name)] = std::move(play);
}

const Bot::Play& Bot::Find(const std::string& name) {
    // Looked up first, as the index operator would add an empty bot under a misspelt name.
    if (!Bots().contains(name)) throw PlaytestFailure("there is no bot named " + name);
    return Bots()[name];
}

// The seed is read from options, as given has been moved from by then; options must therefore stay
// declared before seed.
Playtest::Playtest(PlaytestOptions given)
    : options(std::move(given)), seed(options.seed.value_or(1)), listener(std::bind_front(&Playtest::Hear, this)) {
    if (options.dataFolder.empty()) options.dataFolder = scratch.Path() / "data";
    Boot();
}

void Playtest::Boot() {
    // Each boot takes the next seed, so runs repeat but a restart does not replay the first boot:
    // seed 1 gives 1, then 2.
    const AppOptions app{
        .dataFolder = options.dataFolder,
        .headless = !options.inWindow,
        .displayWidth = options.width,
        .displayHeight = options.height,
        .android = options.android,
        .seed = seed + boots++,
    };
    application.emplace(app, AfterhoursGame());
}

void Playtest::Restart() {
    // A killed game writes nothing more, so whatever it writes while closing is undone.
    const fs::path snapshot = scratch.Path() / "snapshot";
    const auto copyContents = [](const fs::path& from, const fs::path& to) {
        fs::create_directories(to);
        // CopyFolder does not overwrite, so what is there must go first.
        for (const auto& entry : fs::directory_iterator(to)) fs::remove_all(entry);
        CopyFolder(from, to);
    };
    copyContents(options.dataFolder, snapshot);
    // Closing comes between the two copies, so its writes land before the folder is emptied and
    // refilled.
    application.reset();
    copyContents(snapshot, options.dataFolder);
    Boot();
}

void Playtest::Seed(std::uint64_t scriptSeed) {
    // Kept for later boots as well: after Seed(42) with one boot behind it, the next Restart uses
    // 43.
    if (!options.seed) Random::Seed(seed = scriptSeed);
}

// Every line is kept for CountInLog, but only those above Info without an allowed text become
// problems. This is decided as the line arrives, so a later Allow does not excuse it.
void Playtest::Hear(LogLevel level, std::string_view line) {
    if (options.printLog) std::cout << Format("[{0}] {1}\n", level, line);
    log.emplace_back(line);
    if (level == LogLevel::Info) return;
    if (std::ranges::any_of(allowed, [line](const std::string& text) { return Contains(line, text); })) return;
    problems += Format("\n  {0}: {1}", level, line);
}

int Playtest::CountInLog(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log, [text](const std::string& line) { return Contains(line, text); }));
}

int Playtest::CountInLog(const std::function<bool(std::string_view)>& matches) const {
    return static_cast<int>(std::ranges::count_if(log, matches));
}

void Playtest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        application->Step(1.f / static_cast<float>(options.framesPerSecond));
        ThrowWhatWasLogged();
    }
}

void Playtest::TakeTurn(FramePacer& pacer) {
    application->TakeTurn(pacer);
    ThrowWhatWasLogged();
}

void Playtest::ThrowWhatWasLogged() {
    // The exchange empties problems, so a caller that catches the failure can go on without
    // meeting it again.
    if (!problems.empty()) throw PlaytestFailure("the game logged" + std::exchange(problems, {}));
}

void Playtest::Wait(float seconds) {
    // At least one frame, so that a press of 0 seconds still gets a frame before its release.
    Step(std::max(1, RoundToInt(seconds * static_cast<float>(options.framesPerSecond))));
}

bool Playtest::Within(float seconds, const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so one that already holds costs none.
    for (int frames = RoundToInt(seconds * static_cast<float>(options.framesPerSecond)); !condition();) {
        if (frames <= 0) return false;
        Step(FramesBetweenLooks);
        frames -= FramesBetweenLooks;
    }
    return true;
}

void Playtest::Await(const std::string& what, const std::function<bool()>& condition, float seconds) {
    if (!Within(seconds, condition)) throw PlaytestFailure(Format("waited {0} s in vain for {1}", seconds, what));
}

Vec2 Playtest::AwaitTapPoint(const Target& target) {
    std::optional<Vec2> point;
    Await(target.Description() + " to be within reach", [&] { return (point = target.TapPoint()).has_value(); });
    return *point;
}

void Playtest::Point(InputEvent::Kind kind, Vec2 position) const {
    Input::InjectPointer(kind, position, options.android ? 0 : MousePointer);
}

void Playtest::Hover(const Target& target) {
    Input::InjectPointer(InputEvent::Kind::PointerMove, AwaitTapPoint(target));
    Step();
}

void Playtest::TapAt(Vec2 point, float seconds) {
    if (!options.android) Point(InputEvent::Kind::PointerMove, point);
    Point(InputEvent::Kind::PointerDown, point);
    Wait(seconds);
    Point(InputEvent::Kind::PointerUp, point);
    Step();
}

void Playtest::Tap(const Target& target) {
    LetChoicesSettle();
    TapAt(AwaitTapPoint(target));
}

bool Playtest::TryTap(const Target& target) {
    LetChoicesSettle();
    const auto point = target.TapPoint();
    if (point) TapAt(*point);
    return point.has_value();
}

void Playtest::Hold(const Target& target, float seconds) {
    LetChoicesSettle();
    TapAt(AwaitTapPoint(target), seconds);
}

void Playtest::Drag(const Target& from, const Target& to) {
    LetChoicesSettle();
    // The start must take a press, but the goal need only be visible: if it has no tap point, its
    // centre serves.
    Await(to.Description(), [&] { return from.TapPoint() && to.IsVisible(); });
    DragBetween(AwaitTapPoint(from), to.TapPoint().value_or(*to.Center()));
}

void Playtest::DragBetween(Vec2 from, Vec2 to) {
    if (!options.android) Point(InputEvent::Kind::PointerMove, from);
    Point(InputEvent::Kind::PointerDown, from);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // Each move gets a frame of its own, and the last lands on the goal: from 0 to 800 it goes
        // 100 at a time.
        Step();
        Point(InputEvent::Kind::PointerMove, Lerp(from, to, static_cast<float>(frame) / DragFrames));
    }
    Step();
    Point(InputEvent::Kind::PointerUp, to);
    Step();
}

void Playtest::Press(Key key, float seconds) {
    Input::InjectKey(key, true);
    Wait(seconds);
    Input::InjectKey(key, false);
    Step();
}

void Playtest::Type(const std::string& text) {
    Await("a text field to take the focus", Input::IsTextInputActive);
    // As an input method delivers it: first composed, then committed.
    Input::Inject({.kind = InputEvent::Kind::Composition, .text = text});
    Step();
    Input::Inject({.kind = InputEvent::Kind::Composition});
    Input::InjectText(text);
    Step();
}

void Playtest::Read() {
    // Longer than the pauses that a talk makes between its lines.
    constexpr float SilenceThatEnds = 1.5f;
    constexpr float LongestTalk = 900;
    const Target talk = Target::Tagged("Talk");
    const Target next = Target::Tagged("Continue");
    const Target choice = Target::Tagged("Choice");
    const auto isTalking = [&] { return talk.IsVisible() || next.TapPoint() || choice.TapPoint(); };

    Await("a talk", isTalking);
    // The tapping happens inside the test: a tap on Continue means the talk goes on, and without
    // one it ends after 1.5 s with nothing to see. Await counts only its own frames, so those
    // spent here do not use up LongestTalk.
    const auto hasEnded = [&] { return choice.TapPoint() || (!TryTap(next) && !Within(SilenceThatEnds, isTalking)); };
    Await("the talk to end", hasEnded, LongestTalk);
}

void Playtest::LetChoicesSettle() {
    // A guard takes a press once none has gone down for a moment.
    constexpr float LongestSettling = 2;
    if (Survey::IsSettling())
        Await(
            "the choices to settle", [] { return !Survey::IsSettling(); }, LongestSettling);
}

void Playtest::Shot(const fs::path& file) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    if (!Screenshot().SavePng(file)) throw PlaytestFailure("cannot write " + file.string());
}

}  // namespace afterhours
