/*
 * Supplies the base parser with the novel's marker words and settings, and recognises its option
 * lines, in which the leading dash may be missing.
 */
#include "game/story/scripts/DialogueTextParserUtil.h"

#include "engine/core/Format.h"

namespace afterhours {

const ScriptParser::Syntax& DialogueTextParserUtil::NovelSyntax() {
    constexpr auto Argument = &ParsedDialogueData::gamePrefabName;
    static const Syntax Novel{
        .ownMarkers = {Marker::Of(NodeType::GameEnd, "#END#", "游戏结束", "游戏结束节点: ", Argument),
                       Marker::Of(NodeType::Game, "#GAME#", "游戏", "游戏节点: ", Argument)},
        .conditionIgnoresCase = true,
        .emptyListItems = EmptyParts::Skip,
        .logHeader = "开始解析对话文本",
        .logCaption = "<color=yellow><b>对话文本解析详细日志:</b></color>",
        .pictureWord = "图片关键字",
    };
    return Novel;
}

bool DialogueTextParserUtil::IsChoiceOptionLine(const std::string& line) const {
    // As the dash is optional, "[a] Ann: Hi -> b" would also match the option pattern. Refusing a
    // leading bracket keeps the line after a choice from being swallowed as one more option.
    return !line.starts_with('[') && MatchOption(line);
}

Match DialogueTextParserUtil::MatchOption(const std::string& line) const {
    // "Go -> b [if:x==true]" gives the text "Go", the target "b" and the modifiers "if:x==true".
    // The target may hold anything but spaces and square brackets.
    static const Regex Pattern(
        R"(^(?:[-–—]\s*)?(?<text>.+?)\s*->\s*(?<target>[^\s\[\]]+)\s*(?:\[(?<modifiers>.+?)\])?\s*$)");
    return Pattern.Find(line);
}

std::string DialogueTextParserUtil::DescribeOption(const ChoiceOptionData& option, bool /*hasModifiers*/) const {
    std::string text = Format("选项: '{0}' -> {1}", option.text, option.targetNodeId);
    if (option.HasCondition())
        text += Format(" [条件: {0} == {1}]", option.conditionVariableName, option.conditionValue);
    if (option.HasVariableToSet()) text += Format(" [设置: {0} = {1}]", option.variableName, option.variableValue);
    return text;
}

}  // namespace afterhours
