/*
 * Keeps the lines said so far by speaker and sometimes swaps a rational slave's line for one of
 * another speaker. A line that isn't blank is recorded first, then a roll decides on a slip, then
 * a substitute is picked from what the others have said.
 */
#include "game/night/students/RationalSlaveDialogueService.h"

#include <map>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "game/night/students/InteractableStudent.h"
#include "game/settings/GameDifficultyRules.h"

namespace afterhours::RationalSlaveDialogueService {
namespace {

struct HeardLines {
    // A set, so a line repeated by one speaker is kept once.
    std::map<std::string, std::set<std::string>> linesBySpeaker;
};

const std::string& KeyOf(const InteractableStudent& speaker) {
    if (!speaker.ItemGuid().empty()) return speaker.ItemGuid();
    return speaker.itemName.empty() ? speaker.ObjectName() : speaker.itemName;
}

bool Slips(const InteractableStudent& speaker) {
    using namespace GameDifficultyRules;
    return IsRationalSlaveMode() && speaker.IsRationalSlave() && Random::Value() <= RationalSlaveWrongDialogueChance();
}

std::vector<std::string> LinesOfOthers(const InteractableStudent& speaker) {
    std::vector<std::string> found;
    for (const auto& [key, lines] : Service<HeardLines>().linesBySpeaker) {
        // A line shared by two other speakers goes in twice.
        if (key != KeyOf(speaker)) found.insert(found.end(), lines.begin(), lines.end());
    }
    return found;
}

}  // namespace

std::string GetProcessedDialogue(const InteractableStudent* speaker, const std::string& line) {
    if (!speaker || IsBlank(line)) return line;
    // Records the intended line, not the one shown, so a slip isn't added to the speaker's own
    // lines.
    Service<HeardLines>().linesBySpeaker[KeyOf(*speaker)].insert(line);
    if (!Slips(*speaker)) return line;

    std::vector<std::string> candidates = LinesOfOthers(*speaker);
    // Others may have said the same text; without this a slip could pick the very line it
    // replaces.
    std::erase(candidates, line);
    if (candidates.empty()) return line;
    std::string picked = Random::Pick(candidates);
    Log::Info("[RationalSlave] {0} 触发错误对白：\"{1}\" -> \"{2}\"", speaker->itemName, line, picked);
    return picked;
}

}  // namespace afterhours::RationalSlaveDialogueService
