/*
 * Changes the affection of students listed by name at each turn end. The entries hold names, not
 * pointers, and are looked up afresh through the NightGameManager each time, so one that finds
 * nobody now may find its student on a later turn.
 */
#include "game/night/effects/StudentEffect_AffectionPerTurnByName.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/items/CharacterStats.h"
#include "game/night/NightGameManager.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {

void StudentEffect_AffectionPerTurnByName::Describe(Fields& fields) {
    StudentEffect::Describe(fields);
    fields("entries", entries);
}

void StudentEffect_AffectionPerTurnByName::AffectionEntry::Describe(Fields& fields) {
    fields("studentName", studentName)("affectionDelta", affectionDelta);
}

void StudentEffect_AffectionPerTurnByName::OnTurnEnd() {
    const NightGameManager* night = NightGameManager::Instance;
    if (!night) return;
    for (const auto& [name, delta] : entries) {
        const InteractableStudent* student = IsBlank(name) ? nullptr : night->FindStudentByName(name);
        // A missing student or one without stats skips this entry alone; the rest still apply.
        if (!student || !student->Stats()) continue;
        // Entries with the same name add up: +2 and -1 both run, one after the other.
        student->Stats()->AddAffection(static_cast<float>(delta));
        Log::Info("[StudentEffect] {0} 好感度 {1:+#;-#;0}（来源：{2}）", name, delta, GetEffectIdentifier());
    }
}

std::string StudentEffect_AffectionPerTurnByName::GetEffectDescription() const {
    std::vector<std::string> parts;
    // 3 is written as +3, -2 as -2, and 0 without a sign.
    for (const auto& [name, delta] : entries) parts.push_back(Format("{0} {1:+#;-#;0}", name, delta));
    return parts.empty() ? "" : "每回合结束：" + Join(parts, " ");
}

}  // namespace afterhours
