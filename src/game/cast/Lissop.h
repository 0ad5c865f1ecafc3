#pragma once

#include <vector>

#include "game/cast/SavedCastMember.h"

namespace afterhours {

struct LissopSaveData : CastSaveData {
    void Describe(Fields& fields);

    float genieDrawMult = 1;
};

// 咕噜, who preaches the god of snacks. His first knock is only a sermon; he comes back for a well-stocked bag, or when
// the six who attract him are all in the room.
class Lissop final : public SavedCastMember<LissopSaveData> {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    float GetDrawProbability(int studentsAlreadyDrawn) const override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;

    void SetGenieDrawMult(float multiplier) { state.genieDrawMult = multiplier; }
    // -1 while he craves nothing.
    int PreferredSnackAssetId() const { return AssetIdOf(preferredSnack); }

private:
    void OnEnterRoom() override;
    void OnTurnEnd() override;
    bool HasEnoughFood() const;
    void RefreshPreferredSnack();

    Talk BuildFirstKnock() override;
    Talk BuildSecondKnock() override;
    Talk BuildFieldFailKnock() override;
    Talk BuildCaughtKnock() override;
    std::string PickIdleLine() const;

    float foodThreshold = 5;
    std::vector<TemplateOf<ItemBase>> foodPrefabs;

    TemplateOf<ItemBase> preferredSnack;
};

}  // namespace afterhours
