#pragma once

#include <string>

#include "engine/platform/Files.h"

namespace afterhours {

// What the player is told, in their own words, of a file of theirs that could not be kept or read.
std::string FileTroubleText(const FileTrouble& trouble);

// What the screen where the player pressed says, each time, of a save or a delete of theirs that failed: what did not
// happen, the likely cause, and to press again once that is mended.
std::string FailedSaveText(int slot, FileCause cause);
std::string FailedDeleteText(int slot, FileCause cause);

// What the player is told when a save loaded but the saved state of someone or something in it could not be read, so
// that it starts as it would in a new night.
std::string DamagedPartText();

// Why the game cannot start: nothing can be saved in its data folder.
std::string DataFolderText(const DataFolderError& error);

}  // namespace afterhours
