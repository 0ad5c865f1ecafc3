#pragma once

#include <vector>

#include "game/cast/SavedCastMember.h"

namespace afterhours {

class Label;
class ResourcePool;

struct GluvaneSaveData : CastSaveData {
    void Describe(Fields& fields);

    int currentHitCount = 0;
    bool hasBeenHitThisTurn = false;
    bool hasBeenDrivenAway = false;
};

// 蔺渡舟, who smells food through the door. Fed, he leaves something in return; refused, he barges in and pops up
// somewhere else every turn, until the player has caught him often enough.
class Gluvane final : public SavedCastMember<GluvaneSaveData> {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    // A hit, for there is no talking to him.
    void OnClick() override;

    using CastMember::GetDrawProbability;
    float GetDrawProbability(int studentsAlreadyDrawn) const override;
    Talk BuildDoorDialogue(int knockCount) override;

private:
    void HandleDoorEventComplete(Callback onComplete) override;
    void OnEnterRoom() override;
    void OnTurnEnd() override;
    void AfterRestore() override;

    Talk HungryAngryThen();
    // The first stack of food that is big enough to beg from.
    static ItemBase* FindTargetItem();
    // These two act, and give what he then says.
    Talk Feed(const ItemBase* food);
    Talk GiveReward();

    void TeleportToRandomPosition();
    void DriveAwayByPlayer();
    void UpdateHitUI();
    int HitsToDriveAway() const;

    float baseDrawProbability = 0.1f;
    Ref<ResourcePool> rewardPool;
    std::vector<Ref<SceneObject>> roomPositions;
    int maxHitCount = 5;
    std::vector<Ref<AudioClip>> hitSoundClips;
    Ref<AudioClip> slurpSound;
    Ref<SceneObject> hitMarkerObject;
    Ref<Label> hitCountText;

    bool isAngry = false;
};

}  // namespace afterhours
