#pragma once

#include <map>
#include <set>
#include <string>

#include "game/story/scripts/StoryScript.h"

namespace afterhours {

// Finds what the parsers and generators let pass in silence but would break a story in play.
class ScriptCheck {
public:
    ScriptCheck(StoryScript& script, ScriptSyntax syntax, StoryScript::HasPicture hasPicture)
        : script(script), syntax(syntax), hasPicture(std::move(hasPicture)) {}

    // Adds to the script's problems.
    void Run();

private:
    using Line = ParsedDialogueData;

    void CheckLinks(const Line& line);
    void CheckKind(const Line& line);
    void CheckSpeech(const Line& line);
    void CheckChoice(const Line& line);
    void CheckCondition(const Line& line);
    void CheckEffect(const Line& line);
    void CheckClip(const Line& line);
    void CheckTarget(int sourceLine, const std::string& id);
    void CheckFlag(int sourceLine, const std::string& name);
    void CheckPaths();
    // The lines that follow `from`, going on only from those that `passes` accepts.
    std::set<const Line*> Following(const Line& from, bool (*passes)(const Line&)) const;

    StoryScript& script;
    ScriptSyntax syntax;
    StoryScript::HasPicture hasPicture;
    std::map<std::string, const Line*> linesById;
};

}  // namespace afterhours
