#pragma once

#include <filesystem>

namespace afterhours {

// The source tree from which the tests were built.
std::filesystem::path ProjectFolder();

}  // namespace afterhours
