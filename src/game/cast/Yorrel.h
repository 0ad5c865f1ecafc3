#pragma once

#include "game/cast/CastMember.h"

namespace afterhours {

// 岩猞, a snow leopard who has never been wrong. He scavenges better while the player holds the cat ears.
class Yorrel final : public CastMember {
public:
    void Describe(Fields& fields) override;
    std::optional<RoomDialogueRoot> BuildRoomDialogue() override;

    using CastMember::GetEffectiveFieldAbility;
    int GetEffectiveFieldAbility() const override;

private:
    Talk BuildFirstKnock() override;
    Talk BuildSecondKnock() override;
    Talk BuildFieldFailKnock() override;
    Talk BuildCaughtKnock() override;
    Talk LeopardAngryThen();
    Talk BuildEntryChoice();
    Talk BuildBallChoice();

    std::string PickIdle() const;
    Talk AboutHisPose();
    Talk Silence();

    bool IsLissopOrQuenbyPresent() const;
    void PlayYorrelCry() const;

    TemplateOf<ItemBase> catEarsPrefab;
    std::string lissopTag = "咕噜";
    std::string quenbyTag = "墨枝";
    Ref<AudioClip> yorrelCryClip;
    int silenceFavorThreshold = 80;
};

}  // namespace afterhours
