#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/story/scripts/ParsedDialogueData.h"

namespace afterhours {

enum class ScriptSyntax { Novel, Run };

// A script of assets/stories, parsed and checked. Lines that begin with "//" are comments.
struct StoryScript {
    using HasPicture = std::function<bool(const std::string& key)>;

    // "hotel-arrival" is assets/stories/hotel-arrival.txt. A missing file is a problem like any other.
    static StoryScript Read(std::string_view name, ScriptSyntax syntax, const HasPicture& hasPicture);

    void Report(int line, std::string_view message);

    std::string file;
    std::string text;
    std::vector<ParsedDialogueData> lines;
    // Each as "assets/stories/hotel-arrival.txt:12: what is wrong".
    std::vector<std::string> problems;
};

}  // namespace afterhours
