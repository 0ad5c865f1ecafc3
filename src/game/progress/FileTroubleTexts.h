#pragma once

#include <string>

#include "engine/platform/Files.h"

namespace afterhours {

// What the player is told, in their own words, of a file of theirs that could not be kept or read.
std::string FileTroubleText(const FileTrouble& trouble);

// Why the game cannot start: nothing can be saved in its data folder.
std::string DataFolderText(const DataFolderError& error);

}  // namespace afterhours
