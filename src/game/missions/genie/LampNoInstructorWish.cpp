/*
 * Trades the instructor's visits for more frequent ones by the sweeper. The lines are put in front
 * of the base's branch, and Grant() changes the two characters without adding any speech.
 */
#include "game/missions/genie/LampNoInstructorWish.h"

#include "engine/core/Log.h"
#include "game/night/NightGameManager.h"
#include "game/threats/instructor/InteractableInstructor.h"
#include "game/threats/sweeper/InteractableSkarrow.h"

namespace afterhours {

using namespace talk;

bool LampNoInstructorWish::PrepareForOffer() {
    const NightGameManager* night = NightGameManager::Instance;
    // Both must be present because the wish changes both. If either change is already in force it
    // is not offered again.
    if (!night || !night->Instructor() || !night->Sweeper()) return false;
    return !night->Instructor()->IsGoneForeverByGenie() && !night->Sweeper()->IsFixedEveryTwoTurnsMode();
}

// This one speaks first and acts last.
Talk LampNoInstructorWish::BuildWishBranch() {
    return {
        Npc("灯神：可以。从现在开始，你不会再见到教官。", "灯神：不过嘛……有些东西，少了一个，就会来得更勤快。"),
        LampWishComponent::BuildWishBranch(),
    };
}

Talk LampNoInstructorWish::Grant() {
    const NightGameManager* night = NightGameManager::Instance;
    if (!night) return {};
    // Each is checked on its own, so one of them missing does not stop the other's change.
    if (night->Instructor()) night->Instructor()->DisappearForeverByGenie();
    if (night->Sweeper()) night->Sweeper()->EnableFixedEveryTwoTurnsMode();
    Log::Info("[LampNoInstructorWish] 愿望生效：教官永久停止出现；灰锚改为正常激活后每2回合固定出现。");
    return {};
}

}  // namespace afterhours
