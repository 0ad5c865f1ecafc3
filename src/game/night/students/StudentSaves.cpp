// A student's state text.

#include <algorithm>

#include "engine/core/Json.h"
#include "game/items/CharacterStats.h"
#include "game/night/effects/StudentEffect.h"
#include "game/night/students/InteractableStudent.h"
#include "game/night/students/StudentSaveState.h"
#include "game/progress/NewSaveSystem.h"

namespace afterhours {
namespace {

// Takes the effect that the record belongs to off the list. A renamed effect is still found by its class.
StudentEffect* TakeMatch(std::vector<StudentEffect*>& effects, const StudentEffectSaveRecord& record) {
    // Class and identifier together tell two effects of one class apart: with A/x and A/y on the
    // list, a record for A/y takes the second.
    auto match = std::ranges::find_if(effects, [&](const StudentEffect* effect) {
        return effect->ClassName() == record.effectType && effect->GetEffectIdentifier() == record.effectIdentifier;
    });
    if (match == effects.end()) match = std::ranges::find(effects, record.effectType, &StudentEffect::ClassName);
    if (match == effects.end()) return nullptr;
    StudentEffect* effect = *match;
    // Taken off the list so that two records can't restore the same effect. The pointer is copied
    // out first, as erase invalidates the iterator.
    effects.erase(match);
    return effect;
}

}  // namespace

// The single mission state becomes four flags, of which at most one is true; MissionState turns
// them back on load.
std::string InteractableStudent::CaptureSaveState() const {
    // The dead are written as a load would leave them.
    StudentSaveState state{
        .isActive = IsActive(),
        .isInteractable = isInteractable && !isDead,
        .isOnFieldMission = IsOnFieldMission() && !isDead,
        .fieldMissionFailed = FieldMissionFailed() && !isDead,
        .fieldMissionSucceeded = FieldMissionSucceeded() && !isDead,
        .wasCaughtByInstructor = WasCaughtByInstructor() && !isDead,
        .isDead = isDead,
        .isRationalSlave = isRationalSlave,
        .affection = Affection(),
        .knockCount = KnockCount(),
        .roundsSinceLastKnock = RoundsSinceLastKnock(),
        .fieldAbility = fieldAbility,
        .appliedItemRecords = itemHistory.Records(),
        .effectStates = CaptureEffectStates(),
    };
    // Without stats, hunger and thirst keep the record's default of 10, while affection is written
    // as 0.
    if (const CharacterStats* stats = Stats()) {
        state.hunger = stats->Hunger();
        state.thirst = stats->Thirst();
    }
    return Json::Compact(std::move(state));
}

// An empty text changes nothing. Any other is read in full before the first field is set.
void InteractableStudent::RestoreSaveState(const std::string& text) {
    if (text.empty()) return;
    const auto state = Json::Read<StudentSaveState>(text);
    // 0 is the record's default, so a state without a positive value keeps the ability that the
    // student already has.
    if (state.fieldAbility > 0) fieldAbility = state.fieldAbility;
    isDead = state.isDead;
    isRationalSlave = state.isRationalSlave;
    // Goes through the setter so that the bandage follows the loaded state.
    SetMissionState(state.MissionState());
    // A dead student comes back inactive and not interactable, even if the text says otherwise.
    RestoreBaseState({state.isActive && !isDead, state.isInteractable && !isDead});
    if (CharacterStats* stats = Stats()) {
        stats->SetHunger(state.hunger);
        stats->SetThirst(state.thirst);
        stats->SetAffection(state.affection);
    }
    SetKnockCount(state.knockCount);
    SetRoundsSinceLastKnock(state.roundsSinceLastKnock);
    itemHistory.Restore(state.appliedItemRecords);
    RestoreEffectStates(state.effectStates);
}

// An effect that gives an empty text gets no record. One that throws a standard exception is
// logged and left out, and the others are still saved.
std::vector<StudentEffectSaveRecord> InteractableStudent::CaptureEffectStates() const {
    std::vector<StudentEffectSaveRecord> records;
    for (const StudentEffect* effect : GetAllEffects()) {
        try {
            const std::string json = effect->CaptureEffectSaveState();
            if (!json.empty()) records.push_back({effect->ClassName(), effect->GetEffectIdentifier(), json});
        } catch (const std::exception& failure) {
            Log::Warning("[Student][Effect存档] {0} 的 {1} 保存失败：{2}", ObjectName(), effect->ClassName(),
                         failure.what());
        }
    }
    return records;
}

// Matches records to effects by class and identifier rather than by position, so a change in the
// order of different effects does no harm. Effects without a record are left as they are.
void InteractableStudent::RestoreEffectStates(const std::vector<StudentEffectSaveRecord>& records) {
    RefreshEffects();
    std::vector<StudentEffect*> waiting = GetAllEffects();
    for (const StudentEffectSaveRecord& record : records) {
        StudentEffect* effect = TakeMatch(waiting, record);
        // A record that finds no effect on this student is skipped with a warning, and the rest
        // are still restored.
        if (!effect) {
            Log::Warning("[Student][Effect读档] {0} 找不到 Effect：Type={1}, Identifier={2}", ObjectName(),
                         record.effectType, record.effectIdentifier);
            continue;
        }
        // A damaged effect keeps its start and spares the rest of the student.
        NewSaveSystem::RestorePart(ObjectName(), effect->ClassName(), record.stateJson,
                                   [&] { effect->RestoreEffectSaveState(record.stateJson); },
                                   {LogLevel::Warning, Format("[Student][Effect读档] {0} 的 {1} 恢复失败：",
                                                              ObjectName(), effect->ClassName())});
    }
}

}  // namespace afterhours
