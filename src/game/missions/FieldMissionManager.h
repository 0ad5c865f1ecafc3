#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/missions/FieldMission.h"
#include "game/missions/FieldMissionReport.h"

namespace afterhours {

class ResourcePool;

// Sends students out to forage (打野), counts their missions down, and settles what they bring back and lose. The odds
// are in FieldMissionOdds.cpp, the homecoming in FieldMissionReturn.cpp.
class FieldMissionManager : public Component, public Singleton<FieldMissionManager> {
public:
    struct WeightedPool {
        void Describe(Fields& fields);

        Ref<ResourcePool> pool;
        float weight = 1;
    };

    void Describe(Fields& fields) override;
    void OnCreated() override { ClaimInstance(); }

    const std::vector<FieldMission>& ActiveMissions() const { return activeMissions; }
    int ActiveMissionCount() const { return static_cast<int>(activeMissions.size()); }
    bool IsOnMission(const InteractableStudent* student) const;
    // Unless it refuses, the mission takes the loadout's items over.
    bool SendOnMission(InteractableStudent* student, const FieldMissionLoadout& loadout = FieldMissionLoadout());

    // While a turn ends: tells who is about to be back, and how it went.
    void AnnounceReturningStudents();
    // While the screen is covered between two turns.
    void ProcessTurn();

    std::string GetCurrentTurnHarvestHint() const { return harvest.Hint(); }
    std::string GetCurrentTurnLostItemsHint() const { return losses.Hint(); }
    ItemNames GetCurrentTurnLostItemNames() const { return losses.Names(); }
    void RecordMissionHarvest(const InteractableStudent& student, const ItemNames& names);
    void RecordMissionLostItems(const InteractableStudent& student, const ItemNames& names);

    std::vector<FieldMissionSaveData> GetActiveMissionsForSave() const;
    void RestoreFromSave(const std::vector<FieldMissionSaveData>& missions);

    float GetMissionSuccessChance(const FieldMission& mission) const;
    float GetItemKeepChance(const FieldMission& mission, bool succeeded) const;
    int RollItemCount(int fieldAbility) const;

private:
    void Adopt(FieldMission mission);
    // An outcome that has been announced stands.
    bool RollMissionSuccess(const FieldMission& mission) const;
    ResourcePool* PickWeightedPool() const;

    void BeginCurrentTurnResultRecord();
    void ResolveMission(const FieldMission& mission);
    void ResolveSuccess(const FieldMission& mission);
    void ResolveFailure(const FieldMission& mission);
    ItemNames DeliverLoot(const FieldMission& mission) const;
    void SettleCarriedItems(const FieldMission& mission, bool succeeded);

    int minDuration = 3;
    int maxDuration = 6;
    float baseSuccessChance = 0.5f;
    float successChancePerAbility = 0.05f;
    float maxSuccessChance = 0.95f;
    float successItemKeepChanceBase = 0.5f;
    float successItemKeepChancePerAbility = 0.05f;
    float failItemKeepChanceBase = 0.1f;
    float failItemKeepChancePerAbility = 0.02f;
    float baseItemCenter = 1;
    float itemCenterPerAbility = 0.5f;
    float itemCountSpread = 1.2f;
    int itemCountMin = 0;
    int itemCountMax = 10;
    std::vector<WeightedPool> lootPools;

    std::vector<FieldMission> activeMissions;
    FieldMissionReport harvest{"<color=#AADDFF>打野收获</color>", " 带回："};
    FieldMissionReport losses{"<color=#FFB7B7>打野损失</color>", " 丢失："};
};

}  // namespace afterhours
