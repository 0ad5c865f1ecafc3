#pragma once

#include "game/cast/SavedCastMember.h"

namespace afterhours {

struct PemberkSaveData : CastSaveData {
    void Describe(Fields& fields);

    int turnGiftCount = 0;
};

// 石叟, who plays an illusionist with a cursed eye. His illusions are real enough, and some leave a souvenir.
class Pemberk final : public SavedCastMember<PemberkSaveData> {
public:
    enum class HallucinationType { Psychedelic, SpeedUp };

    void Describe(Fields& fields) override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;

    void ApplyHallucination(HallucinationType type);

private:
    Talk BuildFirstKnock() override;
    Talk BuildSecondKnock() override;
    Talk BuildFieldFailKnock() override;
    Talk BuildCaughtKnock() override;
    void OnTurnEnd() override { state.turnGiftCount = 0; }
    void AfterRestore() override;

    Talk AboutTheNinja();
    Talk AskForAnIllusion();
    Talk CastUntilEnough(HallucinationType type);
    void TryGivePsychedelicGift();

    TemplateOf<ItemBase> hallucinationGiftPrefab;
    int maxGiftPerTurn = 10;
};

}  // namespace afterhours
