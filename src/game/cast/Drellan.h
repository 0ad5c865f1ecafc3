#pragma once

#include "game/cast/SavedCastMember.h"

namespace afterhours {

class NodeGraphComponent;

struct DrellanSaveWrapper : CastSaveData {
    void Describe(Fields& fields);

    int icedTeaFeedCount = 0;
};

// 岚舟, the basketball mascot with a helicopter, who speaks only English. Enough large iced teas, and he meets the
// sweeper's next knock with his elbow: the side ending.
class Drellan final : public SavedCastMember<DrellanSaveWrapper> {
public:
    static constexpr int IcedTeaExchangeCost = 2;

    void Describe(Fields& fields) override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;

    int ResolvedIcedTeaAssetId() const { return AssetIdOf(icedTeaItemReference); }
    int ResolvedLargeIcedTeaAssetId() const { return AssetIdOf(largeIcedTeaItemReference); }
    int IcedTeaFeedCount() const { return state.icedTeaFeedCount; }
    // He need not be in the room any more.
    bool CanTriggerDrellanEnding() const;
    NodeGraphComponent* DrellanEndingDialogueGraph() const { return drellanEndingDialogueGraph; }

private:
    void OnItemAppliedByItem(ItemBase& item) override;

    Talk BuildFirstKnock() override;
    Talk BuildSecondKnock() override;
    Talk BuildFieldFailKnock() override;
    Talk BuildCaughtKnock() override;
    Talk VortleAngryThen();

    RoomDialogueOption TeaOrTravelTopic();
    Talk ExchangeSmallIcedTeaForLarge();

    TemplateOf<ItemBase> icedTeaItemReference;
    TemplateOf<ItemBase> largeIcedTeaItemReference;
    int requiredIcedTeaFeedCount = 3;
    Ref<NodeGraphComponent> drellanEndingDialogueGraph;
};

}  // namespace afterhours
