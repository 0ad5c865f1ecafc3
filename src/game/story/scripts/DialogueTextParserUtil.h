#pragma once

#include "game/story/scripts/ScriptParser.h"

namespace afterhours {

// The visual novel's syntax. It has #GAME# and #END#, and is lenient: an option needs no dash, a condition may be
// written in any case, and empty list items are dropped.
class DialogueTextParserUtil final : public ScriptParser {
public:
    DialogueTextParserUtil() : ScriptParser(NovelSyntax()) {}

    bool IsChoiceOptionLine(const std::string& line) const override;

private:
    static const Syntax& NovelSyntax();

    Match MatchOption(const std::string& line) const override;
    std::string DescribeOption(const ChoiceOptionData& option, bool hasModifiers) const override;
};

}  // namespace afterhours
