#pragma once

#include "game/cast/SavedCastMember.h"

namespace afterhours {

class InterceptEffect;

struct OskwinSaveData : CastSaveData {
    void Describe(Fields& fields);

    bool worshipUsed = false;
    float permanentInterceptChanceBonus = 0;
};

// 铁霜, a god and mage in a quilt. His chaos spell is the InterceptEffect beside him, and worship makes it stronger.
class Oskwin final : public SavedCastMember<OskwinSaveData> {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;

    // May be none.
    InterceptEffect* ChaosEffect() const;
    float CurrentInterceptChance() const;

private:
    // Either of two talks, however often he has knocked.
    Talk BuildFirstKnock() override;
    Talk BuildFieldFailKnock() override;
    Talk BuildCaughtKnock() override;
    Talk MageAngryThen();
    void BeforeSave(OskwinSaveData& record) const override;
    void AfterRestore() override;

    Talk KnockAsAGod();
    Talk KnockToTheBeat();
    Talk AskAfterFailure();
    Talk AboutSpells();
    Talk AboutFurries();
    Talk Worship();

    void AcceptWorship();
    void SetChaosBonus(float bonus);

    float worshipInterceptChanceBonus = 0.1f;
};

}  // namespace afterhours
