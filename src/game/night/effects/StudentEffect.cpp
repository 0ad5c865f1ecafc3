/*
 * Gives student traits their shared groundwork: finding the owner, testing whether the trait
 * counts now, combining rates across the room and carrying out a voluntary departure. Room-wide
 * work goes through the NightGameManager instance; while there is none, a student has no
 * room-mates and announcements are dropped.
 */
#include "game/night/effects/StudentEffect.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "game/night/NightGameManager.h"
#include "game/night/effects/LeaveCompanionEffect.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {

void StudentEffect::Describe(Fields& fields) {
    fields("executionPriority", executionPriority)("effectName", effectName);
    fields("effectEnabled", effectEnabled)("conditions", conditions);
}

InteractableStudent* StudentEffect::GetOwner() const {
    // An owner set through SetOwner wins over the student on the same object.
    return owner ? owner.Get() : Get<InteractableStudent>();
}

void StudentEffect::SetOwner(InteractableStudent* student) {
    owner = student;
}

bool StudentEffect::AreConditionsMet() const {
    // An empty list passes, so a trait without conditions depends on effectEnabled alone.
    return std::ranges::all_of(conditions, &EffectCondition::IsMet);
}

std::string StudentEffect::GetEffectIdentifier() const {
    // Effects of one class need different names to get different identifiers.
    return effectName.empty() ? ClassName() : ClassName() + "_" + effectName;
}

bool StudentEffect::IsAtWork() const {
    const InteractableStudent* student = GetOwner();
    return student && student->IsActive() && IsEffective();
}

std::string StudentEffect::OwnerName() const {
    const InteractableStudent* student = GetOwner();
    return student ? student->itemName : ObjectName();
}

std::vector<InteractableStudent*> StudentEffect::OthersInRoom() const {
    const NightGameManager* night = NightGameManager::Instance;
    if (!night) return {};
    std::vector<InteractableStudent*> others = night->ActiveStudents();
    std::erase(others, GetOwner());
    return others;
}

// Rates multiply, so the neutral 1 changes nothing and a single 0 makes the result 0. Own rates of
// 0.5 and 2 with one room-mate's 1.5 give 1.5. Calls through the member pointers are still
// virtual, so each trait's override answers.
float StudentEffect::CombinedRate(Rate own, Rate fromOthers) const {
    float product = 1;
    const auto applyRatesOf = [&](const InteractableStudent& student, Rate rate) {
        for (const StudentEffect* effect : student.EffectiveEffects()) product *= (effect->*rate)();
    };
    if (const InteractableStudent* student = GetOwner()) applyRatesOf(*student, own);
    for (const InteractableStudent* other : OthersInRoom()) applyRatesOf(*other, fromOthers);
    return product;
}

void StudentEffect::NotifyEffectChanged() const {
    if (const InteractableStudent* student = GetOwner()) student->NotifyEffectsChanged();
}

void StudentEffect::Announce(const std::string& afterName) const {
    if (NightGameManager* night = NightGameManager::Instance) night->AddTurnEndMessage(OwnerName() + " " + afterName);
}

void StudentEffect::WalkOut(const std::string& announcement) const {
    Announce(announcement);
    // The mark has to be set before the student leaves, because the companion effect reads it in
    // its leave hook; unmarked, one with onlyVoluntary takes nobody.
    if (auto* companions = Get<LeaveCompanionEffect>()) companions->MarkVoluntaryLeave();
    if (InteractableStudent* student = GetOwner()) student->LeaveRoomDead();
}

}  // namespace afterhours
