/*
 * Chooses touch controls on every platform while a manager exists, so the device's own answer
 * counts only without one, and stores the canvas.
 */
#include "game/badminton/GameManager.h"

#include "engine/core/Fields.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"

namespace afterhours {

bool GameManager::UsesTouchControls() {
    return Instance ? Instance->IsMobilePlatform() : Device::IsMobile();
}

void GameManager::Describe(Fields& fields) {
    fields("gameCanvas", gameCanvas);
}

void GameManager::SetGameCanvas(Canvas* canvas) {
    gameCanvas = canvas;
}

}  // namespace afterhours
