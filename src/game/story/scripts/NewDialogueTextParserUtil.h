#pragma once

#include "game/story/scripts/ScriptParser.h"

namespace afterhours {

// The second game's syntax. It has #SCENE# and #GRAPH#; an option begins with a dash and may change affection.
class NewDialogueTextParserUtil final : public ScriptParser {
public:
    NewDialogueTextParserUtil() : ScriptParser(RunSyntax()) {}

    bool IsChoiceOptionLine(const std::string& line) const override { return static_cast<bool>(MatchOption(line)); }

private:
    static const Syntax& RunSyntax();

    Match MatchOption(const std::string& line) const override;
    std::string DescribeOption(const ChoiceOptionData& option, bool hasModifiers) const override;
    bool ApplyModifier(const std::string& item, ChoiceOptionData& option) const override;
};

}  // namespace afterhours
