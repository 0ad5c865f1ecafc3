#pragma once

#include <optional>

#include "engine/core/Format.h"

namespace afterhours {

// Format for a pattern that may be bad: it then gives nothing, and logs nothing.
std::optional<std::string> TryFormat(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

}  // namespace afterhours
