/*
 * Keeps a choice option's stored target ids in step with the node it points to, and carries out
 * its affection changes. Setting the target copies the node's text id at once; if that id changes
 * later, the option has to be synced again. The changes find their students by name through the
 * night manager, and one that fails only logs a warning, so the rest still run.
 */
#include "game/story/nodes/NewChoiceOption.h"

#include "engine/core/Fields.h"
#include "game/items/CharacterStats.h"
#include "game/night/NightGameManager.h"
#include "game/night/students/InteractableStudent.h"
#include "game/story/BaseNodeComponent.h"

namespace afterhours {
namespace {

void Apply(const AffectionOp& change, NightGameManager& night) {
    InteractableStudent* student = night.FindStudentByName(change.studentName);
    if (!student) return Log::Warning("[NewChoiceOption] 未找到学生 '{0}'，好感度未应用", change.studentName);
    CharacterStats* stats = student->Get<CharacterStats>();
    if (!stats) return Log::Warning("[NewChoiceOption] 学生 '{0}' 无 CharacterStats，好感度未应用", change.studentName);
    stats->AddAffection(change.delta);
    Log::Info("<color=cyan>[NewChoiceOption]</color> {0} 好感度 {1}{2} → {3:F1}", change.studentName,
              change.delta >= 0 ? "+" : "", change.delta, stats->Affection());
}

}  // namespace

void NewChoiceOption::Describe(Fields& fields) {
    ChoiceOption::Describe(fields);
    fields("targetNodeComponent", targetNodeComponent)("affectionOps", affectionOps);
}

void NewChoiceOption::SetTargetNodeComponent(BaseNodeComponent* target) {
    targetNodeComponent = target;
    SyncFromNodeReference();
}

bool NewChoiceOption::SyncFromNodeReference() {
    // With no node, or a node without an id, the ids stored earlier stay as they are.
    if (!targetNodeComponent || targetNodeComponent->originalTextId.empty()) return false;
    const std::string& id = targetNodeComponent->originalTextId;
    // Compared before the assignment below, which makes both ids equal to the node's.
    const bool changed = targetSectionId != id || targetSectionOriginTextId != id;
    targetSectionId = targetSectionOriginTextId = id;
    return changed;
}

void NewChoiceOption::ApplyAffectionOps() const {
    if (affectionOps.empty()) return;
    if (!NightGameManager::Instance)
        return Log::Warning("[NewChoiceOption] NightGameManager.Instance 为空，跳过好感度操作");
    for (const AffectionOp& change : affectionOps) {
        if (!change.studentName.empty()) Apply(change, *NightGameManager::Instance);
    }
}

}  // namespace afterhours
