/*
 * Runs one playtest script from the command line. The last argument is a file, or "-" for standard
 * input, and whatever stands before it is read as options. The exit code is 0 when the script ran
 * through, 1 when the play failed, with the reason and the screen on the error stream, and 2 with
 * the usage when the arguments made no sense.
 */
#include <iostream>
#include <iterator>

#include "engine/core/Strings.h"
#include "playtest/Playtest.h"

namespace afterhours {
namespace {

constexpr const char* Usage =
    "usage: playtest [--seed N] [--data-dir DIR] [--size WxH] [--fps N] [--android] [--log] SCRIPT|-\n";

// Text that is no number becomes 0 and is refused together with zero and negative numbers.
int Positive(const std::string& text) {
    const int number = ParseInt(text).value_or(0);
    if (number <= 0) throw std::invalid_argument(text);
    return number;
}

// The last argument is the script. Throws std::logic_error for anything that it does not understand.
PlaytestOptions ParseOptions(const std::vector<std::string>& arguments) {
    if (arguments.empty()) throw std::invalid_argument("no script");
    const std::vector<std::string> flags(arguments.begin(), arguments.end() - 1);
    PlaytestOptions options;
    for (size_t index = 0; index < flags.size(); ++index) {
        const std::string& flag = flags[index];
        if (flag == "--seed") {
            // A flag without its value makes at() throw std::out_of_range, which is a logic_error
            // too and so ends in the usage.
            options.seed = std::stoull(flags.at(++index));
        } else if (flag == "--data-dir") {
            options.dataFolder = flags.at(++index);
        } else if (flag == "--size") {
            const auto sides = Split(flags.at(++index), "x");
            options.width = Positive(sides.at(0));
            options.height = Positive(sides.at(1));
        } else if (flag == "--fps") {
            options.framesPerSecond = Positive(flags.at(++index));
        } else if (flag == "--android") {
            options.android = true;
        } else if (flag == "--log") {
            options.printLog = true;
        } else {
            throw std::invalid_argument(flag);
        }
    }
    return options;
}

int Play(const PlaytestOptions& options, const std::string& script) {
    // Lives outside the try, so that the screen can still be described after a failure. It is
    // empty if the start itself failed.
    std::optional<Playtest> player;
    try {
        player.emplace(options);
        if (script == "-") {
            player->Run(std::string(std::istreambuf_iterator<char>(std::cin), {}));
        } else {
            player->RunFile(script);
        }
        // One more frame, so that what the last line set off still runs inside the try.
        player->Step();
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << "\n" << (player ? DescribeScreen() : "");
        return 1;
    }
}

}  // namespace
}  // namespace afterhours

int main(int argumentCount, char** argumentList) {
    const std::vector<std::string> arguments(argumentList + 1, argumentList + argumentCount);
    try {
        const afterhours::PlaytestOptions options = afterhours::ParseOptions(arguments);
        // ParseOptions has refused an empty list, so there is a last argument.
        return afterhours::Play(options, arguments.back());
    } catch (const std::logic_error&) {
        std::cerr << afterhours::Usage;
        return 2;
    }
}
