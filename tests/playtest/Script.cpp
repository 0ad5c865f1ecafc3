/*
 * Runs playtest scripts, one command to a line. Run splits the text, Execute looks up the first
 * word in Commands, and the handler takes its arguments from the same Line, so the order of its
 * calls is the order of the words. An exception ends the script and is wrapped with the file, the
 * number and the text of the line. An included file goes through Run again, so its failures gain
 * one such heading per level.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "game/devtools/console/EmbeddedGameConsole.h"
#include "game/devtools/console/GameConsoleAPI.h"
#include "game/night/door/TurnEventManager.h"
#include "game/run/GameFlowManager.h"
#include "playtest/Monkey.h"
#include "playtest/Playtest.h"
#include "playtest/ProjectFolder.h"

namespace afterhours {
namespace {

namespace fs = std::filesystem;

// One line of a script, taken word by word.
class Line {
public:
    // Between calls, rest stands at the start of a word or is empty, which AtEnd, Take and
    // TakeTarget rely on. It only views the text, so the text must outlive the Line.
    Line(std::string_view text, fs::path folder) : folder(std::move(folder)), rest(text) { SkipSpace(); }

    // A # starts a comment only where a word could start; inside a word it is kept.
    bool AtEnd() const { return rest.empty() || rest.starts_with('#'); }

    std::string Word() {
        if (AtEnd()) throw PlaytestFailure("the command needs more words");
        const bool quoted = rest.starts_with('"');
        if (quoted) rest.remove_prefix(1);
        std::string word;
        for (; !rest.empty() && rest.front() != (quoted ? '"' : ' '); rest.remove_prefix(1)) {
            // The backslash is dropped and the mark joins the word instead of ending it: "say
            // \"hi\"" gives say "hi".
            if (rest.starts_with("\\\"")) rest.remove_prefix(1);
            word += rest.front();
        }
        if (quoted && rest.empty()) throw PlaytestFailure("a quotation mark is missing");
        if (quoted) rest.remove_prefix(1);
        SkipSpace();
        return word;
    }

    bool Take(const std::string& keyword) {
        // The space is part of the match, so a word that merely begins with the keyword is not
        // taken, nor is a quoted text.
        if (!rest.starts_with(keyword + " ")) return false;
        Word();
        return true;
    }

    float Number() { return ToNumber(Word()); }

    Target TakeTarget() {
        // Asked before Word strips the quotation marks: "12,5" is a text, 12,5 a point.
        if (rest.starts_with('"')) return Target::Text(Word());
        const std::string word = Word();
        if (word.starts_with('@')) return Target::Named(word.substr(1));
        const auto coordinates = Split(word, ",");
        if (coordinates.size() != 2) throw PlaytestFailure("a target is \"text\", @Name or x,y");
        return Target::At(ToNumber(coordinates[0]), ToNumber(coordinates[1]));
    }

    // "Escape", "A", "1", "Left".
    Key TakeKey() {
        const std::string name = Word();
        for (const std::string& spelling : {name, ToUpper(name), "Digit" + name, name + "Arrow"}) {
            if (const auto key = ParseEnum<Key>(spelling)) return *key;
        }
        throw PlaytestFailure("there is no key named " + name);
    }

    const fs::path folder;

private:
    static float ToNumber(const std::string& word) {
        const auto number = ParseFloat(word);
        if (!number) throw PlaytestFailure(word + " is not a number");
        return *number;
    }

    // With only blanks left the search gives npos, which min cuts down to the length of the rest.
    void SkipSpace() { rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r"), rest.size())); }

    std::string_view rest;
};

void See(Playtest& player, Line& line) {
    // The word not has to come first. It reverses the test, which then passes at the first look if
    // the thing is not there.
    const bool wanted = !line.Take("not");
    const auto await = [&](const std::string& what, const std::function<bool()>& isSo) {
        player.Await(wanted ? what : what + " to go", [&] { return isSo() == wanted; });
    };
    if (line.Take("scene")) {
        const std::string name = line.Word();
        await("the scene " + name, [&] { return Scenes::Find(name) != nullptr; });
    } else if (line.Take("log")) {
        const std::string text = line.Word();
        // Lines stay in the log while this waits, so with not it passes at the first look or fails
        // when the time is up.
        await("a log line with " + text, [&] { return player.CountInLog(text) > 0; });
    } else if (line.Take("file")) {
        const std::string name = line.Word();
        const std::string text = line.Word();
        // A file that does not exist yet counts as one without the text, so the wait goes on, or
        // with not it ends.
        await(text + " in " + name, [&] { return Files::Exists(name) && Contains(Files::Read(name).value(), text); });
    } else {
        const Target target = line.TakeTarget();
        await(target.Description(), [&] { return target.IsVisible(); });
    }
}

void Hold(Playtest& player, Line& line) {
    // Taken in a statement of its own, since both arguments come from the same line and the order
    // in which a call evaluates them is unspecified.
    const Target target = line.TakeTarget();
    player.Hold(target, line.Number());
}

void Drag(Playtest& player, Line& line) {
    const Target from = line.TakeTarget();
    player.Drag(from, line.TakeTarget());
}

void PressKey(Playtest& player, Line& line) {
    const Key key = line.TakeKey();
    player.Press(key, line.AtEnd() ? 0 : line.Number());
}

// Enters a step of the run as loading a save would.
void JumpToStep(Playtest& /*player*/, Line& line) {
    GameFlowManager& flow = *GameFlowManager::Instance;
    const auto step = std::ranges::find(flow.Steps(), line.Word(), &FlowStep::stepName);
    if (step == flow.Steps().end()) throw PlaytestFailure("the run has no such step");
    flow.ResumeFromStep(static_cast<int>(step - flow.Steps().begin()), flow.ActiveMode());
}

void ClearDoor(Playtest& /*player*/, Line& /*line*/) {
    TurnEventManager* door = TurnEventManager::Instance;
    if (!door) throw PlaytestFailure("there is no night");
    TurnEventSaveData state;
    state.isDoorReady = state.fieldMissionOfferedThisTurn = true;
    // Of the door's present state only the pending orders are kept; whatever is not set here goes
    // back as its default.
    state.pendingDeliveryOrders = door->CaptureTurnEventState().pendingDeliveryOrders;
    door->RestoreFromSave(state);
}

void RunConsoleCommand(Playtest& player, Line& line) {
    player.Await("the console", [] { return EmbeddedGameConsole::Instance != nullptr; });
    // The whole console command is one word here, so one with spaces needs quotation marks.
    const CommandResult result = GameConsoleAPI::Execute(line.Word());
    if (!result.success) throw PlaytestFailure(result.message);
}

void SetEnvironmentVariable(Playtest&, Line& line) {
    const std::string name = line.Word();
    setenv(name.c_str(), line.Word().c_str(), 1);
}

// In place, as another program or a failing disk would, past the game's own writer and its good copy.
void WriteFile(Playtest&, Line& line) {
    const std::filesystem::path path = Files::PathOf(line.Word());
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // Flushed within the test, as a failed write may show only when the buffer is emptied.
    if (!(file << line.Word()).flush()) throw PlaytestFailure("cannot write " + path.string());
}

// As a disk would be: a full one refuses to write but lets a file be deleted, a read-only one refuses both.
void SetDisk(Playtest&, Line& line) {
    const std::string state = line.Word();
    // An empty function clears the fault; the others return true for each step that is to fail
    // with the given error.
    if (state == "fine") return Files::SetWriteFault({});
    if (state == "full")
        return Files::SetWriteFault([](auto, Files::WriteStep step) { return step != Files::WriteStep::Delete; },
                                    ENOSPC);
    if (state == "read-only") return Files::SetWriteFault([](auto, auto) { return true; }, EROFS);
    throw PlaytestFailure("a disk is full, read-only or fine");
}

// A handler must take exactly its own words, since Execute refuses any left over. The table holds
// plain function pointers, so the lambdas cannot capture.
const std::map<std::string, void (*)(Playtest&, Line&)> Commands = {
    {"seed", [](Playtest& player, Line& line) { player.Seed(RoundToInt(line.Number())); }},
    {"include", [](Playtest& player, Line& line) { player.RunFile(line.folder / line.Word()); }},
    {"tap", [](Playtest& player, Line& line) { player.Tap(line.TakeTarget()); }},
    {"hover", [](Playtest& player, Line& line) { player.Hover(line.TakeTarget()); }},
    {"hold", Hold},
    {"drag", Drag},
    {"key", PressKey},
    {"type", [](Playtest& player, Line& line) { player.Type(line.Word()); }},
    {"wait", [](Playtest& player, Line& line) { player.Wait(line.Number()); }},
    {"read", [](Playtest& player, Line&) { player.Read(); }},
    {"see", See},
    {"allow", [](Playtest& player, Line& line) { player.Allow(line.Word()); }},
    {"console", RunConsoleCommand},
    {"step", JumpToStep},
    {"clear-door", ClearDoor},
    {"bot", [](Playtest& player, Line& line) { Bot::Find(line.Word())(player); }},
    {"monkey", [](Playtest& player, Line& line) { Monkey(player).Play(RoundToInt(line.Number())); }},
    {"restart", [](Playtest& player, Line&) { player.Restart(); }},
    {"env", SetEnvironmentVariable},
    {"write", WriteFile},
    {"disk", SetDisk},
    {"look", [](Playtest&, Line&) { std::cout << DescribeScreen(); }},
    {"shot", [](Playtest& player, Line& line) { player.Shot(line.Word()); }},
};

void Execute(Playtest& player, Line line) {
    if (line.AtEnd()) return;
    const auto command = Commands.find(line.Word());
    if (command == Commands.end()) throw PlaytestFailure("there is no such command");
    command->second(player, line);
    // Only the handler knows how many words it needs, so this comes after it has run: "wait 1 2"
    // waits a second and then fails.
    if (!line.AtEnd()) throw PlaytestFailure("the command has words left over");
}

}  // namespace

void Playtest::Run(std::string_view script, const fs::path& file) {
    const fs::path folder = file.empty() ? ProjectFolder() / "tests/play" : file.parent_path();
    int number = 0;
    for (const std::string& text : Split(script, "\n")) {
        ++number;
        try {
            Execute(*this, Line(text, folder));
        } catch (const std::exception& failure) {
            const std::string name = file.empty() ? "script" : file.filename().string();
            throw PlaytestFailure(Format("{0}:{1}: {2}\n{3}", name, number, Trim(text), failure.what()));
        }
    }
}

void Playtest::RunFile(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) throw PlaytestFailure("cannot read " + file.string());
    std::ostringstream script;
    script << stream.rdbuf();
    // The view points into script, which lives until Run returns. The path goes along so that
    // includes start from this file's folder.
    Run(script.view(), file);
}

}  // namespace afterhours
