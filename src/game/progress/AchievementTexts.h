#pragma once

#include <string>

namespace afterhours {

class NewAchievementItem;

// An achievement's title and description as its card shows them, each on one line, and where they were found.
struct AchievementTexts {
    static AchievementTexts Of(const NewAchievementItem& item);
    static std::string OnOneLine(std::string text);

    std::string title;
    std::string description;
    std::string sources;
};

}  // namespace afterhours
