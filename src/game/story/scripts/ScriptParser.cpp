/*
 * Reads a story script line by line into records, with the word list and settings of the syntax it
 * was given. Blank lines are dropped, but their numbers still count for messages. Each line is
 * tried against the markers, then as a condition, a choice and a spoken line; a choice also takes
 * the option lines right after it. Derived parsers decide what an option looks like and may add
 * modifiers. A line or modifier that cannot be read is logged and kept as a problem, and parsing
 * goes on.
 */
#include "game/story/scripts/ScriptParser.h"

#include <algorithm>

#include "engine/core/Format.h"

namespace afterhours {
namespace {

// These pieces are joined into larger patterns, and the readers pick groups by number, so a group
// added here shifts the numbers after it. Marker::Of must not run before these strings are
// initialised, for instance from a global in another file.
const std::string Id = R"(^\[([^\]]+)\]\s*)";
const std::string Argument = R"((?:\s*<([^>]+?)>)?)";
const std::string Achievements = R"((?:\s*\[achievement:([^\]]+?)\])?)";
// Takes a plain or a full-width colon. The text ends at the first arrow that has something after
// it: "Hi -> b, c" gives "Hi" and "b, c".
const std::string ContentAndNext = R"([:：]\s*(.+?)(?:\s*->\s*(.+))?$)";
const std::string FlagTest = R"((\w+)\s*(==|!=)\s*(true|false))";
const std::string Condition = Id + R"(#IF#\s+)" + FlagTest + R"(\s*->\s*(\w+)\s*\|\s*(\w+)$)";

// Turns both comparisons into one expected value: "!= false" expects true, and "!= true" expects
// false.
bool ExpectedValue(std::string_view comparison, std::string_view value) {
    return EqualsIgnoringCase(value, "true") == (comparison == "==");
}

}  // namespace

ScriptParser::Marker ScriptParser::Marker::Of(NodeType type, std::string_view word, const char* speaker,
                                              const char* logName, std::string ParsedDialogueData::*argument) {
    // Nothing follows an ending, so there an arrow is only text.
    const std::string rest = type == NodeType::GameEnd ? R"([:：]\s*(.+)()$)" : ContentAndNext;
    // Each marker has the same four groups: id, argument or achievements, content, next ids. The
    // empty group of an ending keeps that count. The word goes in as a pattern, so special
    // characters in it would need escaping.
    return {type, Regex(Id + std::string(word) + (argument ? Argument : Achievements) + rest), speaker, logName,
            argument};
}

std::string_view ScriptParser::WithoutByteOrderMark(std::string_view text) {
    // Left in place, the mark would stand before the first bracket, and the first line would match
    // no pattern.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    return text;
}

std::vector<ParsedDialogueData> ScriptParser::ParseText(std::string_view text) {
    text = WithoutByteOrderMark(text);
    // Lets one parser read several texts without mixing their problems.
    problems.clear();
    log.LogHeader(syntax.logHeader);
    std::vector<SourceLine> lines;
    for (int number = 0; const std::string& line : Split(text, "\n")) {
        // Counted before blank lines are dropped. In a text with a blank second line, the third
        // line has the number 3 but the order 1.
        ++number;
        if (!IsBlank(line)) lines.push_back({number, Trim(line)});
    }
    if (lines.empty()) log.LogWarning("输入文本为空");
    log.LogInfo(Format("文本总行数: {0}", lines.size()));
    std::vector<ParsedDialogueData> records;
    ParseLines(lines, records);
    log.FinalizeLogging(syntax.logCaption, "解析完成");
    return records;
}

void ScriptParser::ParseLines(const std::vector<SourceLine>& lines, std::vector<ParsedDialogueData>& records) {
    // The loop has no step of its own, because a choice moves `next` past its options.
    for (size_t next = 0; next < lines.size();) {
        // Option lines use up orders too: a choice with order 2 and two options is followed by
        // order 5.
        const int order = static_cast<int>(next);
        const SourceLine& line = lines[next++];
        // Set before parsing, as the record and any problem take their line number from it.
        currentLine = line.number;
        log.LogInfo(Format("解析第 {0} 行: {1}", order + 1, line.text));
        const ScopeGuard indent = log.IncreaseIndent();
        std::optional<ParsedDialogueData> record = ParseLine(line.text, order);
        if (!record) {
            Reject("未能解析的行: " + line.text);
            continue;
        }
        log.LogSuccess(Format("成功解析节点: {0} ({1})", record->nodeId, record->nodeType));
        if (record->nodeType == NodeType::Choice) next = TakeOptions(lines, next, *record);
        records.push_back(std::move(*record));
    }
}

// Stops at the first line that is not an option and returns its index, so the main loop reads that
// line as a record.
size_t ScriptParser::TakeOptions(const std::vector<SourceLine>& lines, size_t next, ParsedDialogueData& choice) {
    log.LogInfo("检测到选择节点，开始解析选项:");
    for (; next < lines.size() && IsChoiceOptionLine(lines[next].text); ++next) {
        const ScopeGuard indent = log.IncreaseIndent();
        // Moved on to the option, so that a bad modifier is reported at its own line.
        currentLine = lines[next].number;
        log.LogInfo("解析选项: " + lines[next].text);
        ParseChoiceOption(lines[next].text, choice);
    }
    log.LogSuccess(Format("选择节点解析完成，共 {0} 个选项", choice.choices.size()));
    return next;
}

std::optional<ParsedDialogueData> ScriptParser::ParseLine(const std::string& line, int order) {
    static const Marker SharedMarkers[] = {
        Marker::Of(NodeType::Achievement, "#ACHIEVEMENT#", "成就解锁", "成就节点: ", nullptr),
        Marker::Of(NodeType::Animation, "#ANIM#", "动画", "动画节点: ", &ParsedDialogueData::animationDataName),
        Marker::Of(NodeType::Audio, "#AUDIO#", "音效", "音频节点: ", &ParsedDialogueData::audioClipName),
    };
    ParsedDialogueData record;
    record.originalOrder = order;
    record.sourceLine = currentLine;
    const auto reads = [&](const Marker& marker) { return ReadMarker(line, marker, record); };
    // The first reader that matches ends the search, and a reader writes to the record only after
    // a match, so failed attempts leave nothing behind.
    if (std::ranges::any_of(SharedMarkers, reads) || std::ranges::any_of(syntax.ownMarkers, reads)) return record;
    if (ReadCondition(line, record) || ReadChoice(line, record) || ReadDialogue(line, record)) return record;
    log.LogWarning("未匹配任何节点类型");
    return std::nullopt;
}

bool ScriptParser::ReadMarker(const std::string& line, const Marker& marker, ParsedDialogueData& record) {
    const Match match = marker.pattern.Find(line);
    if (!match) return false;
    record.nodeType = marker.type;
    record.nodeId = Trim(match[1]);
    record.speaker = marker.speaker;
    if (marker.argument) {
        // The marker's member pointer chooses the field, so one reader serves effects, sounds,
        // games and scenes.
        record.*marker.argument = Trim(match[2]);
    } else {
        record.achievementIds = SplitList(match[2]);
    }
    record.content = Trim(match[3]);
    record.nextNodeIds = SplitList(match[4]);
    log.LogInfo(marker.logName + record.nodeId);
    return true;
}

bool ScriptParser::ReadCondition(const std::string& line, ParsedDialogueData& record) {
    static const Regex Exact(Condition);
    static const Regex AnyCase("(?i)" + Condition);
    // Ignoring case covers the #IF# word as well as the value.
    const Match match = (syntax.conditionIgnoresCase ? AnyCase : Exact).Find(line);
    if (!match) return false;
    record.nodeType = NodeType::Condition;
    record.nodeId = Trim(match[1]);
    // The comparison is folded into the expected value, so later code only has to test for
    // equality.
    record.conditionData = ConditionData{match[2], ExpectedValue(match[3], match[4]), match[5], match[6]};
    log.LogInfo(Format("条件节点: {0} | {1} == {2}", record.nodeId, match[2], record.conditionData->expectedValue));
    return true;
}

bool ScriptParser::ReadChoice(const std::string& line, ParsedDialogueData& record) {
    // The rest of the line is the prompt, even if it has an arrow in it; the targets come from the
    // options.
    static const Regex Pattern(Id + R"(#CHOICE#[:：]\s*(.+)$)");
    const Match match = Pattern.Find(line);
    if (!match) return false;
    record.nodeType = NodeType::Choice;
    record.nodeId = Trim(match[1]);
    record.content = Trim(match[2]);
    log.LogInfo("选择节点: " + record.nodeId);
    return true;
}

bool ScriptParser::ReadDialogue(const std::string& line, ParsedDialogueData& record) {
    // A speaker cannot contain "#", so a misspelt marker is rejected instead of being shown as a
    // name. In "[a1] Ann <smile>: Hi -> a2" the picture is "smile" and the next id "a2". The type
    // is left at its default, Dialogue.
    static const Regex Pattern(R"(^\[(\w+)\]\s+([^#:：<\[]+?))" + Argument + Achievements + ContentAndNext);
    const Match match = Pattern.Find(line);
    if (!match) return false;
    record.nodeId = match[1];
    record.speaker = Trim(match[2]);
    record.spriteKeyword = Trim(match[3]);
    record.achievementIds = SplitList(match[4]);
    record.content = Trim(match[5]);
    record.nextNodeIds = SplitList(match[6]);
    log.LogInfo(Format("对话节点: {0} | 说话者: {1} | {2}: {3}", record.nodeId, record.speaker, syntax.pictureWord,
                       record.spriteKeyword.empty() ? "无" : record.spriteKeyword));
    return true;
}

void ScriptParser::ParseChoiceOption(const std::string& line, ParsedDialogueData& record) {
    const Match match = MatchOption(line);
    if (!match) return log.LogError("无法解析选项: " + line);
    // The reference holds only while no further option is added to the list.
    ChoiceOptionData& option = record.choices.emplace_back();
    option.text = Trim(match["text"]);
    option.targetNodeId = match["target"];
    option.sourceLine = currentLine;
    const std::string modifiers = match["modifiers"];
    if (!modifiers.empty()) ParseChoiceModifiers(modifiers, option);
    log.LogSuccess(DescribeOption(option, !modifiers.empty()));
}

void ScriptParser::ParseChoiceModifiers(std::string_view modifiers, ChoiceOptionData& option) {
    for (const std::string& part : Split(modifiers, ",")) {
        const std::string item = Trim(part);
        if (item.empty() && syntax.emptyListItems == EmptyParts::Skip) continue;
        // A refused modifier becomes a problem, but the option keeps its text, target and other
        // modifiers. With empty items kept, a stray comma is refused here too.
        if (!ApplyModifier(item, option)) Reject("未识别的修饰符: " + item);
    }
}

// An option has room for one condition and one flag to set, so a later modifier of the same kind
// replaces the earlier one.
bool ScriptParser::ApplyModifier(const std::string& item, ChoiceOptionData& option) const {
    static const Regex If(R"((?i)^if:\s*)" + FlagTest + "$");
    static const Regex Set(R"((?i)^set:\s*(\w+)\s*=\s*(true|false)$)");
    if (const Match match = If.Find(item)) {
        option.conditionVariableName = match[1];
        option.conditionValue = ExpectedValue(match[2], match[3]);
        return true;
    }
    const Match match = Set.Find(item);
    if (!match) return false;
    option.variableName = match[1];
    option.variableValue = EqualsIgnoringCase(match[2], "true");
    return true;
}

// A blank list gives no items in either syntax. "a,,b" gives two items where empty ones are
// skipped, and three, the middle one empty, where they are kept.
std::vector<std::string> ScriptParser::SplitList(std::string_view list) const {
    if (IsBlank(list)) return {};
    std::vector<std::string> items = Split(list, ",");
    for (std::string& item : items) item = Trim(item);
    if (syntax.emptyListItems == EmptyParts::Skip) std::erase(items, "");
    return items;
}

void ScriptParser::Reject(const std::string& message) {
    log.LogWarning(message);
    // Uses the line being read at the moment, so currentLine has to be set before anything can be
    // rejected.
    problems.push_back({currentLine, message});
}

}  // namespace afterhours
