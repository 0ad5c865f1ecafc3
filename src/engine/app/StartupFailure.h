#pragma once

#include <string>

#include "engine/app/Application.h"

namespace afterhours {

// Why the game cannot start, in the player's words: a title, the reason and what to do about it, and the button that
// ends the game.
struct StartupFailure {
    std::string title;
    std::string message;
    std::string quit;
};

// Tells the player why the game cannot start: on the error stream, and then in a window of the game's own, drawn with
// its own fonts, until they press the button or close the window. A system's message box would draw the message with
// the fonts of its desktop, which may have no Chinese at all. Where no window opens, the error stream is all there is.
// Nothing is read or written in the data folder.
void ShowStartupFailure(AppOptions options, const GameDefinition& game, const StartupFailure& failure);

// The screen that says it, in the application that runs; its button asks to quit.
void LoadStartupFailureScreen(const StartupFailure& failure);

}  // namespace afterhours
