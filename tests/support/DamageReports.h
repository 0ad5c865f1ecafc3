#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "playtest/Playtest.h"

// How a test knows the log lines of the parts of a save that could not be read. Each owner of a state text has its own
// words for it; each line ends with what went wrong.
namespace afterhours::DamageReports {

inline constexpr std::string_view Words[] = {
    "恢复对象状态失败", "存档恢复失败",     "恢复存档失败",           " 恢复失败：",
    "的存档无法读取",   "解析物品状态失败", "恢复物品自定义状态失败", "恢复效果状态失败"};

inline bool IsOne(std::string_view line) {
    return std::ranges::any_of(Words, [&](std::string_view words) { return line.find(words) != line.npos; });
}

inline void Allow(Playtest& player) {
    for (const std::string_view words : Words) player.Allow(std::string(words));
}

// The reports so far, of those that name `who` if it is given.
inline int Count(const Playtest& player, std::string_view who = {}) {
    return player.CountInLog([&](std::string_view line) { return IsOne(line) && line.find(who) != line.npos; });
}

}  // namespace afterhours::DamageReports
