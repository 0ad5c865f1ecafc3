/*
 * Raises the capacity behind the player's back by one through the HideSystemManager; when that
 * manager does not exist, nothing changes and the genie's line tells the player that the strength
 * found no place.
 */
#include "game/missions/genie/LampStrongBodyWish.h"

#include "engine/core/Log.h"
#include "game/threats/hiding/HideSystemManager.h"

namespace afterhours {

using namespace talk;

Talk LampStrongBodyWish::Grant() {
    if (!HideSystemManager::Instance) {
        Log::Warning("[LampStrongBodyWish] HideSystemManager 不存在。");
        return Npc("灯神：力量已经到了，可你的身后不在这个世界。");
    }
    HideSystemManager::Instance->IncreaseMyBehindCapacity(1);
    Log::Info("[LampStrongBodyWish] 强健身体愿望生效，我的身后容量 +1。");
    return Npc("灯神：哦？你也想成为大肌霸？", "灯神：强健的身体，本该靠锻炼换。",
               "灯神：不过你都找到我了，流汗这一步就免了。", "灯神：背阔肌.....变大！");
}

}  // namespace afterhours
