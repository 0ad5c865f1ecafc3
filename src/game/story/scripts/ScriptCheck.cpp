/*
 * Checks a parsed script for faults that would show only in play, and reports each at its source
 * line. It first indexes the lines by id, then checks each line's links and the content its type
 * needs, and last walks the whole graph for unreachable lines and endless loops. The syntax
 * decides some rules, as the two games treat pictures, sounds and effects differently. The index
 * keeps pointers into the script's lines, so the lines must not be added to or moved meanwhile.
 */
#include "game/story/scripts/ScriptCheck.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "game/story/BoolVariableManager.h"
#include "game/story/effects/ColorFadeAnimationData.h"

namespace afterhours {
namespace {

using NodeType = ParsedDialogueData::NodeType;

constexpr size_t MostOptions = 4;

// Whether the story goes on from this line without a spoken line or a choice to hold it.
bool RunsByItself(const ParsedDialogueData& line) {
    return line.nodeType != NodeType::Dialogue && line.nodeType != NodeType::Choice;
}

}  // namespace

// Meant to be called once for each object: the index is not cleared, so a second call would find
// the ids already taken.
void ScriptCheck::Run() {
    if (script.lines.empty()) return script.Report(1, "the script has no lines");
    for (const Line& line : script.lines) {
        // The first line with an id keeps it, and links lead there. The index is filled completely
        // before the checks below, because a link may point forward.
        if (linesById.emplace(line.nodeId, &line).second) continue;
        script.Report(line.sourceLine, Format("the id '{0}' is already taken", line.nodeId));
    }
    for (const Line& line : script.lines) {
        CheckLinks(line);
        CheckKind(line);
    }
    CheckPaths();
}

void ScriptCheck::CheckLinks(const Line& line) {
    // The parser leaves an incomplete arrow in the text: "[a] Ann: Hi ->" has no id after the
    // arrow, so its content is "Hi ->" and it has no next id.
    if (line.content.starts_with("->") || line.content.ends_with("->")) {
        script.Report(line.sourceLine, "an arrow needs a text before it and an id after it");
    }
    if (line.nextNodeIds.size() > 1) script.Report(line.sourceLine, "only the first next id would be played");
    for (const std::string& id : line.nextNodeIds) {
        CheckTarget(line.sourceLine, id);
        if (id == line.nodeId) script.Report(line.sourceLine, "a line cannot lead to itself");
    }
}

void ScriptCheck::CheckKind(const Line& line) {
    switch (line.nodeType) {
        case NodeType::Dialogue: return CheckSpeech(line);
        case NodeType::Choice: return CheckChoice(line);
        case NodeType::Condition: return CheckCondition(line);
        case NodeType::Animation: return CheckEffect(line);
        case NodeType::Audio: return CheckClip(line);
        case NodeType::Scene:
        case NodeType::Graph:
            return script.Report(line.sourceLine, "#SCENE# and #GRAPH# are not played; add a step to the run instead");
        case NodeType::Achievement:
            if (syntax == ScriptSyntax::Run)
                script.Report(line.sourceLine, "#ACHIEVEMENT# does nothing here; set achievementOnGraphStart instead");
            return;
        case NodeType::Game:
        case NodeType::GameEnd: return;
    }
}

void ScriptCheck::CheckSpeech(const Line& line) {
    if (line.speaker.empty()) script.Report(line.sourceLine, "the line has no speaker");
    if (!line.achievementIds.empty()) script.Report(line.sourceLine, "a spoken line unlocks no achievement");
    // A line without a picture keeps the last one in the novel, and shows its speaker's in the run.
    const bool showsSpeaker = line.spriteKeyword.empty() && syntax == ScriptSyntax::Run;
    // A run line by Ann without a picture is checked for the picture "Ann". The same line in the
    // novel gives an empty key, which is not checked.
    const std::string& key = showsSpeaker ? line.speaker : line.spriteKeyword;
    if (!key.empty() && !hasPicture(key)) script.Report(line.sourceLine, Format("there is no picture '{0}'", key));
}

void ScriptCheck::CheckChoice(const Line& line) {
    // True for an empty list as well, so a choice without options is reported here too.
    if (std::ranges::all_of(line.choices, &ChoiceOptionData::HasCondition)) {
        script.Report(line.sourceLine, "a choice needs an option that always shows");
    }
    if (line.choices.size() > MostOptions) script.Report(line.sourceLine, "only four options fit on the screen");
    for (const ChoiceOptionData& option : line.choices) {
        // Reported at the option's own line, not at the line of the choice.
        CheckTarget(option.sourceLine, option.targetNodeId);
        if (option.HasCondition()) CheckFlag(option.sourceLine, option.conditionVariableName);
        if (option.HasVariableToSet()) CheckFlag(option.sourceLine, option.variableName);
    }
}

void ScriptCheck::CheckCondition(const Line& line) {
    // Relies on the parser, which fills the condition data of every condition it reads. A record
    // built in code must do the same.
    const ConditionData& condition = *line.conditionData;
    CheckFlag(line.sourceLine, condition.variableName);
    CheckTarget(line.sourceLine, condition.trueNodeId);
    CheckTarget(line.sourceLine, condition.falseNodeId);
    if (condition.trueNodeId == condition.falseNodeId) script.Report(line.sourceLine, "both branches are the same");
}

void ScriptCheck::CheckEffect(const Line& line) {
    const auto* effect = Assets::Find<AnimationDataContainer>(line.animationDataName);
    if (!effect) script.Report(line.sourceLine, Format("there is no effect '{0}'", line.animationDataName));
    // The cast of a null pointer gives null, so a missing effect gets only the report above.
    if (syntax == ScriptSyntax::Run && dynamic_cast<const ColorFadeAnimationData*>(effect)) {
        script.Report(line.sourceLine, "a colour fade plays only in the visual novel");
    }
}

void ScriptCheck::CheckClip(const Line& line) {
    // The novel stops its music with a line that names no clip.
    if (line.audioClipName.empty() && syntax == ScriptSyntax::Novel) return;
    if (Assets::Find<AudioClip>(line.audioClipName)) return;
    script.Report(line.sourceLine, Format("there is no sound '{0}'", line.audioClipName));
}

void ScriptCheck::CheckTarget(int sourceLine, const std::string& id) {
    if (!linesById.contains(id)) script.Report(sourceLine, Format("there is no line '{0}'", id));
}

void ScriptCheck::CheckFlag(int sourceLine, const std::string& name) {
    const BoolVariableManager* flags = BoolVariableManager::Shipped();
    // With no shipped flags at all, every name is reported.
    if (!flags || !flags->GetVariable(name)) script.Report(sourceLine, Format("there is no flag '{0}'", name));
}

// A line with a repeated id is not in the index, so the walk cannot reach it and it is reported
// here as well.
void ScriptCheck::CheckPaths() {
    const Line& start = script.lines.front();
    const std::set<const Line*> reached = Following(start, [](const Line&) { return true; });
    for (const Line& line : script.lines) {
        // The first line is excused, since the story starts there and needs no link to it.
        if (&line != &start && !reached.contains(&line)) script.Report(line.sourceLine, "nothing leads to this line");
        // The walk goes on only through lines that run by themselves, so coming back to this line
        // means that nothing on the way would stop the loop. With effect a, spoken line b and a
        // link back to a, the walk ends at b and nothing is reported.
        if (RunsByItself(line) && Following(line, RunsByItself).contains(&line)) {
            script.Report(line.sourceLine, "this loop has neither a spoken line nor a choice");
        }
    }
}

// The starting line is in the result only if some link leads back to it, which is how CheckPaths
// recognises a loop.
std::set<const ParsedDialogueData*> ScriptCheck::Following(const Line& from, bool (*passes)(const Line&)) const {
    std::set<const Line*> reached;
    for (std::vector<const Line*> open{&from}; !open.empty();) {
        const Line* line = open.back();
        open.pop_back();
        for (const std::string& id : line->Targets()) {
            const auto next = linesById.find(id);
            // The order matters: a line is recorded as reached before `passes` may stop the walk
            // there. A line already recorded is not opened again, so the walk ends even in a loop.
            // Unknown ids are left to CheckTarget.
            if (next != linesById.end() && reached.insert(next->second).second && passes(*next->second))
                open.push_back(next->second);
        }
    }
    return reached;
}

}  // namespace afterhours
