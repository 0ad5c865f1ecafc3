#pragma once

#include <optional>
#include <string>

#include "game/missions/FieldMissionLoadout.h"

namespace afterhours {

class FieldMissionFailureGiftEffect;
struct FieldMissionSaveData;
struct MapSiteConfig;

// One student's trip out of the room.
struct FieldMission {
    // To the site that is marked on the map, with the ability that the student has at this moment.
    static FieldMission Begin(InteractableStudent& student, int turns, FieldMissionLoadout loadout);
    static FieldMission FromSave(InteractableStudent& student, const FieldMissionSaveData& saved);
    FieldMissionSaveData ToSave() const;

    const MapSiteConfig* GetTargetSite() const;
    bool HasGuaranteedReturn() const;
    // None unless the student has something to give.
    const FieldMissionFailureGiftEffect* GetFailureGiftEffect() const;

    Ref<InteractableStudent> student;
    int remainingTurns = 0;
    int fieldAbility = 0;
    FieldMissionLoadout loadout;
    std::string targetSiteId;
    // The outcome, once it has been announced.
    std::optional<bool> previewSuccess{};
};

}  // namespace afterhours
