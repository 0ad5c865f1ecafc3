#pragma once

#include <algorithm>
#include <cstddef>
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

// Adds the value to a list that a file keeps no more than `most` of, so that what is written is read back whole. Play
// never fills such a list, but a file that was edited may have: then its first entry that `givesWay` picks makes
// room, or else its oldest.
template <class T>
void AddWithin(std::vector<T>& list, T value, std::size_t most, const auto& givesWay) {
    while (!list.empty() && list.size() >= most) {
        const auto away = std::ranges::find_if(list, givesWay);
        list.erase(away == list.end() ? list.begin() : away);
    }
    list.push_back(std::move(value));
}

// The same, where the oldest entry makes room.
template <class T>
void AddWithin(std::vector<T>& list, T value, std::size_t most) {
    AddWithin(list, std::move(value), most, [](const T&) { return false; });
}

}  // namespace afterhours
