/*
 * Supplies what the characters build their talk from: it picks the door talk for a knock, wraps
 * faces, sounds and answers into steps and options, and looks up the room, the turn and the bag.
 * Steps made with Do run later, when the talk reaches them, while the choice of talk and the lists
 * are settled at the call. The lookups go through singletons that may be absent, and then yield
 * empty, zero or false. RestoreAround reads a save in two layers, the character's record and the
 * student's text inside it.
 */
#include "game/cast/CastMember.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/render/Picture.h"
#include "game/items/CharacterStats.h"
#include "game/items/InventoryManager.h"
#include "game/items/effects/HungerModifyEffect.h"
#include "game/items/effects/ThirstModifyEffect.h"
#include "game/night/NightGameManager.h"
#include "game/progress/NewSaveSystem.h"

namespace afterhours {

using namespace talk;

namespace {

constexpr std::string_view ElderTag = "四大元老";
constexpr int EldersForABonus = 2;
constexpr std::size_t MaxSnackChoices = 3;
constexpr int StudentsPerPage = 2;

// One effect must reach the strength by itself: two of 6 do not add up to 10.
template <class Effect>
bool Restores(const ItemBase& item, int strength) {
    const auto isEnough = [=](const Effect* effect) { return effect->modifyAmount >= static_cast<float>(strength); };
    return std::ranges::any_of(item.EnabledEffects<Effect>(), isEnough);
}

}  // namespace

void CastMember::Describe(Fields& fields) {
    InteractableStudent::Describe(fields);
    fields("drawing", drawing)("dialogueKnockSfx", dialogueKnockSfx)("dialogueKnockVolume", dialogueKnockVolume);
}

// If both the failure and the capture hold, the capture talk replaces the other, even when it is
// empty. Without a special talk, a count of 1 gets the first knock and other counts the second.
Talk CastMember::BuildDoorDialogue(int knockCount) {
    Talk homecoming;
    if (FieldMissionFailed()) homecoming = BuildFieldFailKnock();
    if (WasCaughtByInstructor()) homecoming = BuildCaughtKnock();
    if (!homecoming.IsEmpty()) return homecoming;
    return knockCount == 1 ? BuildFirstKnock() : BuildSecondKnock();
}

// The figure is looked up when the step runs, not when the talk is built, so the face goes to
// whatever is on display by then. With no display or no StudentFigure the step does nothing.
Talk CastMember::Looks(Face face) {
    return Do([this, face] {
        const SceneObject* display = CurrentDisplayInstance();
        if (auto* figure = display ? display->GetInChildren<StudentFigure>() : nullptr) figure->SetFace(face);
    });
}

Talk CastMember::NpcKnock(std::string line) const {
    return {Sound(dialogueKnockSfx, dialogueKnockVolume), Npc(std::move(line))};
}

Option CastMember::LetIn(std::string label, Talk reply) {
    return {std::move(label), {Looks(Face::Happy), std::move(reply), Accept()}};
}

Option CastMember::TurnAway(std::string label, Talk reply) {
    return {std::move(label), {Looks(Face::Upset), std::move(reply), Reject()}};
}

Talk CastMember::SimpleChoice(Talk ifAccepted, Talk ifRejected) {
    return Choice({LetIn("放他进来", std::move(ifAccepted)), TurnAway("拒绝进入", std::move(ifRejected))});
}

// ifChosen is called for the listed students while the menu is being built, not after the pick, so
// it should return steps and change nothing itself.
Talk CastMember::ChooseRoommate(std::string prompt, std::string ifNobody,
                                const std::function<Talk(InteractableStudent&)>& ifChosen) const {
    std::vector<Option> candidates;
    for (InteractableStudent* student : StudentsInRoom()) {
        if (student == this || student->isDead) continue;
        Talk chosen = ifChosen(*student);
        if (!chosen.IsEmpty()) candidates.emplace_back("选择 " + student->itemName, std::move(chosen));
    }
    if (candidates.empty()) return Npc(std::move(ifNobody));
    return PagedChoice(Npc(std::move(prompt)), std::move(candidates), StudentsPerPage, "换一批", {"再等等看"});
}

// Rounds down, so 79.9 counts as 79 and -0.5 as -1.
int CastMember::GetFavor() const {
    return FloorToInt(Affection());
}

// A character who carries the tag and is in the room counts as one of the two.
void CastMember::GrantElderBonus(int amount) {
    const auto elders = std::ranges::count_if(StudentsInRoom(), [](auto* each) { return each->HasTag(ElderTag); });
    if (elders < EldersForABonus || !Stats()) return;
    Stats()->AddAffection(static_cast<float>(amount));
    Log::Info("[{0}] 四大元老 {1} 人在场，好感 +{2}，当前好感：{3}", ClassName(), elders, amount, Affection());
}

bool CastMember::GiveItem(const ItemBase* kind, int quantity) const {
    return InventoryManager::Instance && InventoryManager::Instance->Give(kind, quantity);
}

int CastMember::AssetIdOf(const ItemBase* kind) {
    return kind ? kind->assetId : -1;
}

int CastMember::CountInBag(const ItemBase* kind) {
    return kind && InventoryManager::Instance ? InventoryManager::Instance->CountByAssetId(kind->assetId) : 0;
}

// Hunger and thirst are judged apart: at strength 10, a snack with 6 of each is passed over. Kinds
// are told apart by assetId, so a second stack of the same kind takes up none of the three places.
std::vector<const ItemBase*> CastMember::FindSnacks(int strength) {
    if (!InventoryManager::Instance) return {};
    std::vector<const ItemBase*> snacks;
    for (const ItemBase* stack : InventoryManager::Instance->Stacks()) {
        const bool isEnough =
            Restores<HungerModifyEffect>(*stack, strength) || Restores<ThirstModifyEffect>(*stack, strength);
        const bool isListed = std::ranges::count(snacks, stack->assetId, &ItemBase::assetId) > 0;
        if (isEnough && !isListed && snacks.size() < MaxSnackChoices) snacks.push_back(stack);
    }
    return snacks;
}

std::vector<InteractableStudent*> CastMember::StudentsInRoom() {
    if (!NightGameManager::Instance) return {};
    return NightGameManager::Instance->ActiveStudents();
}

bool CastMember::IsInRoom(std::string_view name) {
    return NightGameManager::Instance && NightGameManager::Instance->IsStudentInRoom(name);
}

int CastMember::CurrentTurn() {
    return NightGameManager::Instance ? NightGameManager::Instance->CurrentTurn() : 0;
}

// baseText must refer to the very field that record fills, because it is looked at again after the
// read; a copy would stay as it was.
bool CastMember::RestoreAround(const std::string& text, const Fields& record, const std::string& baseText) {
    if (text.empty()) return false;
    const NewSaveSystem::FailureLine failure{LogLevel::Error, Format("[{0}] 存档恢复失败：", ClassName())};
    const bool intact = NewSaveSystem::RestorePart(
        ObjectName(), {}, text,
        [&] {
            Reader reader;
            record.Read(Value::ParseJson(text), reader);
        },
        failure);
    // Damaged, and the student's text was not reached: there is nothing left to restore from.
    if (!intact && baseText.empty()) return false;

    // Damage further on in the record spares the student's own text, and an older save is nothing but that text.
    const std::string& ownText = baseText.empty() ? text : baseText;
    const bool restored = NewSaveSystem::RestorePart(
        ObjectName(), "InteractableStudent", ownText, [&] { InteractableStudent::RestoreSaveState(ownText); }, failure);
    // True needs both layers whole. An older save still restores the student but gives false,
    // since it holds no record of the character's own.
    return intact && restored && !baseText.empty();
}

}  // namespace afterhours
