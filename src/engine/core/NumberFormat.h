#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace afterhours {

// The number formats of Format. Each gives nothing for a format that does not suit the number.
std::optional<std::string> FormatNumber(std::int64_t number, std::string_view format);
std::optional<std::string> FormatNumber(float number, std::string_view format);
std::optional<std::string> FormatNumber(double number, std::string_view format);

}  // namespace afterhours
