/*
 * Supplies the base parser with the run's marker words and stricter settings, and reads its option
 * lines. An option must begin with a dash, and its modifiers may include a change of affection
 * besides those the base class knows.
 */
#include "game/story/scripts/NewDialogueTextParserUtil.h"

#include "engine/core/Format.h"

namespace afterhours {

const ScriptParser::Syntax& NewDialogueTextParserUtil::RunSyntax() {
    constexpr auto Argument = &ParsedDialogueData::gamePrefabName;
    static const Syntax Run{
        .ownMarkers = {Marker::Of(NodeType::Scene, "#SCENE#", "场景", "场景节点: ", Argument),
                       Marker::Of(NodeType::Graph, "#GRAPH#", "切换章节", "章节节点: ", Argument)},
        .conditionIgnoresCase = false,
        .emptyListItems = EmptyParts::Keep,
        .logHeader = "开始解析对话文本 [NewDialogueTextParserUtil]",
        .logCaption = "<color=yellow><b>[NewDialogueTextParserUtil] 解析日志:</b></color>",
        .pictureWord = "立绘键",
    };
    return Run;
}

Match NewDialogueTextParserUtil::MatchOption(const std::string& line) const {
    static const std::string Option = R"(^[-–—]\s*(?<text>.+?)\s*->\s*(?<target>\w+))";
    static const Regex WithModifiers(Option + R"(\s*\[(?<modifiers>.+?)\]$)");
    // The empty group gives both patterns the same group names, so the caller can read "modifiers"
    // whichever one matched.
    static const Regex Plain(Option + "(?<modifiers>)$");
    const Match match = WithModifiers.Find(line);
    return match ? match : Plain.Find(line);
}

std::string NewDialogueTextParserUtil::DescribeOption(const ChoiceOptionData& option, bool hasModifiers) const {
    return Format(hasModifiers ? "带修饰符选项: '{0}' -> {1}" : "普通选项: '{0}' -> {1}", option.text,
                  option.targetNodeId);
}

bool NewDialogueTextParserUtil::ApplyModifier(const std::string& item, ChoiceOptionData& option) const {
    static const Regex Affect(R"((?i)^affect:\s*(.+?)\s*([+\-]=)\s*(\d+(?:\.\d+)?)$)");
    const Match match = Affect.Find(item);
    const std::optional<float> amount = match ? ParseFloat(match[3]) : std::nullopt;
    // Whatever is not a readable affection change goes to the base class, which knows "if" and
    // "set" and refuses the rest.
    if (!amount) return ScriptParser::ApplyModifier(item, option);
    // "affect: Ann -= 2.5" is stored as Ann with -2.5. The pattern takes no sign before the
    // number, so the operator alone decides it.
    option.affectionOps.push_back({Trim(match[1]), match[2] == "-=" ? -*amount : *amount});
    return true;
}

}  // namespace afterhours
