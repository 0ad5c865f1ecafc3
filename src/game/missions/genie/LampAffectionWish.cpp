/*
 * Offers a wish about one student and raises that student's affection when it is granted.
 * PrepareForOffer() picks the name and keeps it in preparedTargetName, from which both the
 * choice's text and Grant() work, so it must run before them. Preparing again may pick someone
 * else.
 */
#include "game/missions/genie/LampAffectionWish.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/items/CharacterStats.h"
#include "game/night/NightGameManager.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {

using namespace talk;

void LampAffectionWish::Describe(Fields& fields) {
    LampWishComponent::Describe(fields);
    fields("affectionBonus", affectionBonus)("targetNames", targetNames);
}

bool LampAffectionWish::PrepareForOffer() {
    const NightGameManager* night = NightGameManager::Instance;
    std::vector<std::string> candidates = targetNames;
    // Without a night manager every name is dropped, and the wish is then not offered.
    std::erase_if(candidates, [&](const std::string& name) {
        return !night || IsBlank(name) || !night->FindRegisteredStudentByName(name);
    });
    preparedTargetName = candidates.empty() ? "" : Random::Pick(candidates);
    return !candidates.empty();
}

std::string LampAffectionWish::GetChoiceText() const {
    // The empty text of an unprepared wish makes the genie skip it.
    return preparedTargetName.empty() ? "" : "我要" + preparedTargetName + "永远喜欢我";
}

Talk LampAffectionWish::Grant() {
    const std::string& name = preparedTargetName;
    if (!NightGameManager::Instance) return Npc("灯神：今晚的命运名单不见了。");
    // The offer kept only a name, so the student is looked up afresh and may no longer be
    // registered by the time the player chooses.
    const InteractableStudent* student = NightGameManager::Instance->FindRegisteredStudentByName(name);
    if (!student) {
        Log::Warning("[LampAffectionWish] 未找到目标：{0}。", name);
        return Npc("灯神：名字有了，可" + name + "不在命运名单里。");
    }
    CharacterStats* stats = student->Stats();
    if (!stats) return Npc("灯神：" + name + "的感情，似乎无法被这个世界衡量。");
    const float before = stats->Affection();
    stats->AddAffection(affectionBonus);
    // The new value is read back from the stats, so the log shows what really changed even if
    // AddAffection() does not apply the full bonus.
    Log::Info("[LampAffectionWish] {0} 好感度 {1:0.##} → {2:0.##}。", name, before, stats->Affection());
    return Npc("灯神：永远？", "灯神：凡人的感情，我可不敢打包票。", "灯神：我只能让" + name + "更在意你一点。",
               "灯神：剩下的，自己争气。");
}

}  // namespace afterhours
