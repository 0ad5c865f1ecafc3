#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace afterhours {

// For counters that come from the player's files, and so may hold any number.
constexpr int CappedSum(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT_MIN, INT_MAX));
}

}  // namespace afterhours
