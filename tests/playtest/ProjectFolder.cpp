#include "playtest/ProjectFolder.h"

namespace afterhours {

// The path is defined for this file alone, so that checkouts in different folders can share a compiler cache.
std::filesystem::path ProjectFolder() {
    return PROJECT_FOLDER;
}

}  // namespace afterhours
