/*
 * Offers a Close action that asks GlobalSceneManager to unload the update notice, and does nothing
 * without a manager.
 */
#include "game/shell/UpdateNoticeController.h"

#include "engine/core/Fields.h"
#include "game/shell/GlobalSceneManager.h"

namespace afterhours {

void UpdateNoticeController::Describe(Fields& fields) {
    fields.Action("Close", Close);
}

void UpdateNoticeController::Close() {
    if (GlobalSceneManager* scenes = GlobalSceneManager::Instance) scenes->UnloadUpdateNotice();
}

}  // namespace afterhours
