/*
 * Builds a student's field mission, either fresh from the chosen site and loadout or from a save,
 * and turns it back into save data. Ability is worked out once at the start and then stored, so
 * later hunger or a reload does not change it. The target site is kept as an id and looked up in
 * the map room whenever it is needed.
 */
#include "game/missions/FieldMission.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/items/CharacterStats.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"
#include "game/missions/MapRoomItem.h"
#include "game/night/effects/FieldMissionFailureGiftEffect.h"
#include "game/night/students/InteractableStudent.h"
#include "game/progress/NewSaveSystem.h"
#include "game/progress/NightGameSaveData.h"

namespace afterhours {

namespace {

// The border counts as low: with a maximum of 100, a need of 30 already costs ability.
constexpr float LowNeedFraction = 0.3f;
constexpr int LowNeedPenalty = 2;
// Far more than any loadout has; it keeps a damaged save from asking for an endless list of slots.
constexpr int SlotLimit = 1000;

int NeedsPenalty(const CharacterStats* stats) {
    if (!stats) return 0;
    const bool hungry = stats->Hunger() <= stats->MaxHunger() * LowNeedFraction;
    const bool thirsty = stats->Thirst() <= stats->MaxThirst() * LowNeedFraction;
    // The two flags add up as 0 or 1, so being both hungry and thirsty costs 2 * 2 = 4.
    return LowNeedPenalty * (hungry + thirsty);
}

int AbilityOf(const InteractableStudent& student, const FieldMissionLoadout& loadout) {
    const int penalty = NeedsPenalty(student.Stats());
    // Clamped after the item bonus, so items can make up for the penalty: 5 - 4 + 2 = 3, while 1 -
    // 4 + 2 = -1 becomes 0.
    const int ability =
        std::max(0, student.GetEffectiveFieldAbility(loadout) - penalty + loadout.GetTotalAbilityBonus());
    if (penalty > 0) {
        Log::Info("[FieldMission] {0} 状态不佳(惩罚 -{1})，最终打野能力为 {2}", student.itemName, penalty, ability);
    }
    return ability;
}

void LogTarget(const FieldMission& mission) {
    if (const MapSiteConfig* site = mission.GetTargetSite()) {
        Log::Info("[FieldMission] {0} 本次目标地点：{1}", mission.student->itemName, site->DisplayName());
    }
}

// Empty slots are skipped, but each record keeps its slot number, so gaps survive a reload.
std::vector<FieldMissionCarriedItemSaveData> CaptureLoadoutForSave(const FieldMissionLoadout& loadout) {
    std::vector<FieldMissionCarriedItemSaveData> records;
    for (int slot = 0; slot < std::ssize(loadout.EquippedItems()); ++slot) {
        const ItemBase* item = loadout.GetSlot(slot);
        if (!item) continue;
        records.push_back({slot, item->assetId, std::max(1, item->quantity), static_cast<int>(item->rarity),
                           item->CaptureSaveState()});
    }
    return records;
}

void RestoreItem(FieldMissionLoadout& loadout, const ItemDatabase& database,
                 const FieldMissionCarriedItemSaveData& record) {
    // A quantity of 0 or less in the save still yields one unit.
    ItemBase* item = database.Instantiate(record.assetId, std::max(1, record.quantity));
    if (!item) return Log::Warning("[FieldMissionManager] 恢复携带物品失败：assetId={0}", record.assetId);
    item->rarity = static_cast<ItemRarity>(record.rarity);
    // The item's own words for a state it cannot read come with the failure.
    NewSaveSystem::RestorePart(item->itemName, {}, record.customState,
                               [&] { item->RestoreSaveState(record.customState); }, {LogLevel::Warning, {}});
    // The limit is tested first, so Place never sees a huge slot number.
    if (record.slotIndex < SlotLimit && loadout.Place(record.slotIndex, item)) return;
    Log::Warning("[FieldMissionManager] 无法将 {0} 恢复到任务栏位 {1}", item->itemName, record.slotIndex);
    // The loadout did not take the item, so it is destroyed here rather than left without a place.
    Destroy(item);
}

FieldMissionLoadout RestoreLoadoutFromSave(InteractableStudent& student,
                                           const std::vector<FieldMissionCarriedItemSaveData>& records) {
    FieldMissionLoadout loadout(&student);
    // Returning early spares a mission without items the warning about a missing database.
    if (records.empty()) return loadout;
    if (const ItemDatabase* database = ItemDatabase::Instance()) {
        for (const auto& record : records) RestoreItem(loadout, *database, record);
    } else {
        Log::Warning("[FieldMissionManager] ItemDatabase.Instance 不存在，无法恢复打野携带物品。");
    }
    return loadout;
}

}  // namespace

FieldMission FieldMission::Begin(InteractableStudent& student, int turns, FieldMissionLoadout loadout) {
    const MapSiteConfig* site = MapRoomItem::Instance ? MapRoomItem::Instance->GetSelectedSite() : nullptr;
    // Has to come before the loadout is moved into the mission, because the item bonuses are read
    // from it.
    const int ability = AbilityOf(student, loadout);
    // Without a map room or a selected site, the mission starts with an empty site id.
    FieldMission mission{&student, turns, ability, std::move(loadout), site ? site->siteId : ""};
    LogTarget(mission);
    return mission;
}

FieldMission FieldMission::FromSave(InteractableStudent& student, const FieldMissionSaveData& saved) {
    // The saved ability already contains the penalty and bonuses, so it is taken over rather than
    // worked out again; a negative one becomes 0.
    FieldMission mission{&student, saved.remainingTurns, std::max(0, saved.fieldAbility),
                         RestoreLoadoutFromSave(student, saved.carriedItems), saved.targetSiteId};
    LogTarget(mission);
    return mission;
}

FieldMissionSaveData FieldMission::ToSave() const {
    return {student->ItemGuid(), remainingTurns, fieldAbility, targetSiteId, CaptureLoadoutForSave(loadout)};
}

const MapSiteConfig* FieldMission::GetTargetSite() const {
    // Null without a map room, so callers must check, as LogTarget does.
    return MapRoomItem::Instance ? MapRoomItem::Instance->FindSiteById(targetSiteId) : nullptr;
}

bool FieldMission::HasGuaranteedReturn() const {
    return student->HasGuaranteedReturn(loadout);
}

const FieldMissionFailureGiftEffect* FieldMission::GetFailureGiftEffect() const {
    const auto* gift = student->Get<FieldMissionFailureGiftEffect>();
    // A gift effect without a reward counts as none, so a caller that gets a pointer can rely on
    // there being one.
    return gift && gift->HasReward() ? gift : nullptr;
}

}  // namespace afterhours
