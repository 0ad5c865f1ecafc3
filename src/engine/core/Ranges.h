#pragma once

#include <algorithm>
#include <vector>

// For plain values, and for lists of Refs with a pointer as the value.
namespace afterhours {

bool Includes(const auto& range, const auto& value) {
    return std::ranges::any_of(range, [&](const auto& each) { return each == value; });
}

template <class T>
void AddOnce(std::vector<T>& list, const auto& value) {
    if (!Includes(list, value)) list.emplace_back(value);
}

}  // namespace afterhours
