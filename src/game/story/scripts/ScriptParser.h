#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Regex.h"
#include "engine/core/Strings.h"
#include "game/story/scripts/ParsedDialogueData.h"
#include "game/story/scripts/ScriptLog.h"

namespace afterhours {

// What the two script syntaxes share: the walk over the lines, the spoken, choice, condition and marker lines, and an
// option's flags. A syntax adds its own markers and its options. Whatever it cannot read it skips and notes.
class ScriptParser {
public:
    using NodeType = ParsedDialogueData::NodeType;

    virtual ~ScriptParser() = default;

    // A byte-order mark before the first line is not part of it.
    std::vector<ParsedDialogueData> ParseText(std::string_view text);
    static std::string_view WithoutByteOrderMark(std::string_view text);
    // The lines and modifiers that the last parse skipped.
    const std::vector<ScriptProblem>& Problems() const { return problems; }

    // Each takes a trimmed line.
    std::optional<ParsedDialogueData> ParseLine(const std::string& line, int order);
    virtual bool IsChoiceOptionLine(const std::string& line) const = 0;
    void ParseChoiceOption(const std::string& line, ParsedDialogueData& record);
    void ParseChoiceModifiers(std::string_view modifiers, ChoiceOptionData& option);

protected:
    // A line such as `[id] #ANIM#<name>：text -> next`.
    struct Marker {
        static Marker Of(NodeType type, std::string_view word, const char* speaker, const char* logName,
                         std::string ParsedDialogueData::*argument);

        NodeType type;
        Regex pattern;
        const char* speaker;
        const char* logName;
        std::string ParsedDialogueData::*argument;  // None for the achievement line's list.
    };

    struct Syntax {
        std::vector<Marker> ownMarkers;
        bool conditionIgnoresCase = false;
        EmptyParts emptyListItems = EmptyParts::Skip;
        const char* logHeader = "";
        const char* logCaption = "";
        const char* pictureWord = "";
    };

    explicit ScriptParser(const Syntax& syntax) : syntax(syntax) {}

    // A match with the groups `text`, `target` and `modifiers`.
    virtual Match MatchOption(const std::string& line) const = 0;
    virtual std::string DescribeOption(const ChoiceOptionData& option, bool hasModifiers) const = 0;
    // False for an item that the syntax does not know.
    virtual bool ApplyModifier(const std::string& item, ChoiceOptionData& option) const;

private:
    struct SourceLine {
        int number;
        std::string text;
    };

    void ParseLines(const std::vector<SourceLine>& lines, std::vector<ParsedDialogueData>& records);
    size_t TakeOptions(const std::vector<SourceLine>& lines, size_t next, ParsedDialogueData& choice);
    bool ReadMarker(const std::string& line, const Marker& marker, ParsedDialogueData& record);
    bool ReadCondition(const std::string& line, ParsedDialogueData& record);
    bool ReadChoice(const std::string& line, ParsedDialogueData& record);
    bool ReadDialogue(const std::string& line, ParsedDialogueData& record);
    std::vector<std::string> SplitList(std::string_view list) const;
    void Reject(const std::string& message);

    const Syntax& syntax;
    ScriptLog log;
    std::vector<ScriptProblem> problems;
    int currentLine = 0;
};

}  // namespace afterhours
