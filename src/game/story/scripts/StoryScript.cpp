/*
 * Turns a named story file into parsed records and a list of problems. Read blanks the comments,
 * lets the parser of the chosen syntax fill the lines, and runs ScriptCheck on the result.
 */
#include "game/story/scripts/StoryScript.h"

#include "engine/core/Format.h"
#include "engine/scene/Asset.h"
#include "game/story/scripts/DialogueTextParserUtil.h"
#include "game/story/scripts/NewDialogueTextParserUtil.h"
#include "game/story/scripts/ScriptCheck.h"

namespace afterhours {
namespace {

// A comment leaves an empty line, so that the others keep their numbers. A byte-order mark hides no comment.
std::string WithoutComments(std::string_view text) {
    std::vector<std::string> lines = Split(ScriptParser::WithoutByteOrderMark(text), "\n");
    for (std::string& line : lines) {
        // An indented comment counts too, but "//" after other text stays part of its line.
        if (TrimStart(line).starts_with("//")) line.clear();
    }
    return Join(lines, "\n");
}

void Parse(StoryScript& script, ScriptParser&& parser) {
    script.lines = parser.ParseText(script.text);
    // The parser holds the problems of its last parse, so they are read after ParseText.
    for (const ScriptProblem& problem : parser.Problems()) script.Report(problem.line, problem.message);
}

}  // namespace

StoryScript StoryScript::Read(std::string_view name, ScriptSyntax syntax, const HasPicture& hasPicture) {
    StoryScript script;
    const std::string path = Format("stories/{0}.txt", name);
    script.file = "assets/" + path;
    try {
        script.text = WithoutComments(Assets::ReadFile(path));
    } catch (const DataError& error) {
        script.problems.emplace_back(error.what());
        // Without a text there is nothing to parse or check, so the caller gets no lines and this
        // one problem, which has no line number of ours.
        return script;
    }
    if (syntax == ScriptSyntax::Novel) {
        Parse(script, DialogueTextParserUtil());
    } else {
        Parse(script, NewDialogueTextParserUtil());
    }
    ScriptCheck(script, syntax, hasPicture).Run();
    return script;
}

void StoryScript::Report(int line, std::string_view message) {
    problems.push_back(Format("{0}:{1}: {2}", file, line, message));
}

}  // namespace afterhours
