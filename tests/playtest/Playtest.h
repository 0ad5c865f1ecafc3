#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "playtest/Target.h"
#include "support/TempFolder.h"

namespace afterhours {

class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
    std::optional<std::uint64_t> seed;  // Wins over a script's own.
    std::filesystem::path dataFolder;   // Empty: a fresh temporary folder.
    int width = 1920;
    int height = 1080;
    int framesPerSecond = 60;
    bool android = false;
    bool printLog = false;
    bool inWindow = false;  // Every frame is shown, on the real display and with sound.
};

// Boots the real game without a window and plays it through injected input, on a fixed clock. Whatever cannot be done,
// and any warning or error in the log that was not allowed, throws PlaytestFailure.
class Playtest {
public:
    static constexpr float Patience = 30;
    // How long a person stops clicking to read a choice that has come up: long enough to end a run of presses
    // (Pointers.h), so that the click after it chooses.
    static constexpr float ReadersPause = 1;

    explicit Playtest(PlaytestOptions options = {});

    // Commands as in docs/testing.md. An `include` is relative to the script's file, or to tests/play.
    void Run(std::string_view script, const std::filesystem::path& file = {});
    void RunFile(const std::filesystem::path& file);

    void Step(int frames = 1);
    // One frame in real time, as the game's own loop takes it.
    void TakeTurn(FramePacer& pacer);
    void Wait(float seconds);
    // Tells whether the condition came true in time. It is tested every few frames.
    bool Within(float seconds, const std::function<bool()>& condition);
    void Await(const std::string& what, const std::function<bool()>& condition, float seconds = Patience);

    // These wait for their targets. Those that press wait first for what a PressGuard keeps from the pointer to settle,
    // as a person who sees choices come up stops clicking to read them.
    void Hover(const Target& target);
    void Tap(const Target& target);
    void Hold(const Target& target, float seconds);
    void Drag(const Target& from, const Target& to);
    // Taps only what can be tapped right now.
    bool TryTap(const Target& target);
    // At once, as a player clicking on without reading.
    void TapAt(Vec2 point, float seconds = 0);
    void DragBetween(Vec2 from, Vec2 to);
    void Press(Key key, float seconds = 0);
    void Type(const std::string& text);
    // Taps through dialogue until a choice shows or the talk ends.
    void Read();
    void LetChoicesSettle();

    // Drops the game as a kill would, and boots it again on the same data folder.
    void Restart();
    void Seed(std::uint64_t scriptSeed);
    void Shot(const std::filesystem::path& file);

    void Allow(std::string text) { allowed.push_back(std::move(text)); }
    // How many lines of the log so far contain the text.
    int CountInLog(std::string_view text) const;
    // How many lines of the log so far match.
    int CountInLog(const std::function<bool(std::string_view)>& matches) const;
    void ForgetLog() { log = std::vector<std::string>(); }
    const PlaytestOptions& Options() const { return options; }

private:
    void Boot();
    void Hear(LogLevel level, std::string_view line);
    void ThrowWhatWasLogged();
    void Point(InputEvent::Kind kind, Vec2 position) const;
    Vec2 AwaitTapPoint(const Target& target);

    PlaytestOptions options;
    TempFolder scratch;
    std::uint64_t seed;
    int boots = 0;
    std::vector<std::string> log;
    // The game ships without a Steam client, and says so at start-up and at every unlock.
    std::vector<std::string> allowed{"Steam 未初始化", "等待 Steam 初始化超时"};
    std::string problems;
    LogListener listener;
    std::optional<Application> application;
};

// Makes a test player known to the `bot` command: define one at namespace scope in a file under bots/.
struct Bot {
    using Play = std::function<void(Playtest&)>;

    Bot(std::string name, Play play);
    static const Play& Find(const std::string& name);
};

}  // namespace afterhours
