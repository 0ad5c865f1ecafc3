/*
 * Turns the command line into options, runs the game and maps the outcome to an exit code: 0 after
 * a normal end, 1 after a failure that was shown, 2 for arguments it does not understand.
 */
#include <exception>
#include <iostream>
#include <span>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/app/StartupFailure.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/SystemLog.h"
#include "game/Game.h"
#include "game/progress/FileTroubleTexts.h"

int main(int argumentCount, char** argumentList) {
    using namespace afterhours;

    AppOptions options;
    const std::span arguments(argumentList + 1, argumentCount - 1);
    if (arguments.size() == 2 && std::string_view(arguments[0]) == "--data-dir") {
        options.dataFolder = arguments[1];
    } else if (!arguments.empty()) {
        std::cerr << "usage: afterhours [--data-dir DIR]\n";
        return 2;
    }

    // Declared outside the try block, so that it still exists when a handler logs.
    const LogListener systemLog(WriteToSystemLog);
    const GameDefinition game = AfterhoursGame();
    const auto fail = [&](const std::string& message) {
        ShowStartupFailure(options, game, message);
        return 1;
    };
    try {
        Application(options, game).Run();
    } catch (const DataFolderError& error) {
        // This handler stands before the general one, because the first handler that matches is
        // taken.
        Log::Error("{0}", error.what());
        return fail(DataFolderText(error));
    } catch (const std::exception& error) {
        return fail(error.what());
    }
    return 0;
}
