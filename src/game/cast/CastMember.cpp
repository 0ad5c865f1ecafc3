#include "game/cast/CastMember.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/render/Picture.h"
#include "game/items/CharacterStats.h"
#include "game/items/InventoryManager.h"
#include "game/night/NightGameManager.h"

namespace afterhours {

using namespace talk;

namespace {

constexpr std::string_view ElderTag = "四大元老";
constexpr int EldersForABonus = 2;

}  // namespace

void CastMember::Describe(Fields& fields) {
    InteractableStudent::Describe(fields);
    fields("drawing", drawing)("dialogueKnockSfx", dialogueKnockSfx)("dialogueKnockVolume", dialogueKnockVolume);
}

Talk CastMember::BuildDoorDialogue(int knockCount) {
    Talk homecoming;
    if (FieldMissionFailed()) homecoming = BuildFieldFailKnock();
    if (WasCaughtByInstructor()) homecoming = BuildCaughtKnock();
    if (!homecoming.IsEmpty()) return homecoming;
    return knockCount == 1 ? BuildFirstKnock() : BuildSecondKnock();
}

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

int CastMember::Favor() const {
    return FloorToInt(Affection());
}

void CastMember::AddAffection(float amount) {
    if (CharacterStats* stats = Stats()) stats->AddAffection(amount);
}

void CastMember::GrantElderBonus(int amount) {
    const NightGameManager* night = NightGameManager::Instance;
    if (!night) return;
    const auto elders =
        std::ranges::count_if(night->ActiveStudents(), [](auto* each) { return each->HasTag(ElderTag); });
    if (elders < EldersForABonus) return;
    AddAffection(static_cast<float>(amount));
    Log::Info("[{0}] 四大元老 {1} 人在场，好感 +{2}，当前好感：{3}", ClassName(), elders, amount, Affection());
}

bool CastMember::GiveItem(const ItemBase* kind, int quantity) const {
    return InventoryManager::Instance && InventoryManager::Instance->Give(kind, quantity);
}

int CastMember::CountInBag(const ItemBase* kind) {
    return kind && InventoryManager::Instance ? InventoryManager::Instance->CountByAssetId(kind->assetId) : 0;
}

int CastMember::CurrentTurn() {
    return NightGameManager::Instance ? NightGameManager::Instance->CurrentTurn() : 0;
}

bool CastMember::RestoreAround(const std::string& text, const Fields& record, const std::string& baseText) {
    const auto succeeds = [this](const Callback& step) {
        try {
            step();
            return true;
        } catch (const DataError& failure) {
            Log::Error("[{0}] 存档恢复失败：{1}", ClassName(), failure.what());
            return false;
        }
    };
    if (text.empty()) return false;
    Reader reader;
    const bool intact = succeeds([&] { record.Read(Value::ParseJson(text), reader); });
    if (!intact && baseText.empty()) return false;

    // Damage further on in the record spares the student's own text, and an older save is nothing but that text.
    const bool restored = succeeds([&] { InteractableStudent::RestoreSaveState(baseText.empty() ? text : baseText); });
    return intact && restored && !baseText.empty();
}

}  // namespace afterhours
