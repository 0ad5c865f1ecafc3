#pragma once

#include <string>

#include "engine/app/Application.h"

namespace afterhours {

// Tells the player why the game cannot start, in the reason's own words and what to do about it: on the error stream,
// and then in a window of the game's own, on its scene for this (GameDefinition::failureScene), drawn with its own
// fonts, until they press its button or close the window. A system's message box would draw the message with the
// fonts of its desktop, which may have no Chinese at all. Where no window opens, the error stream is all there is.
// Nothing is read or written in the data folder.
void ShowStartupFailure(AppOptions options, const GameDefinition& game, const std::string& message);

// The scene that says it, in the application that runs: the message goes into its label `Message`, shown as written,
// and its button `Confirm` asks to quit.
void LoadStartupFailureScreen(const std::string& scene, const std::string& message);

}  // namespace afterhours
