#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

class Canvas;

// Answers the platform question for the mini-games' controls, and runs routines for effects that have no object.
class GameManager final : public Component, public Singleton<GameManager> {
public:
    // The manager's answer, or without one the device's.
    static bool UsesTouchControls();

    void Describe(Fields& fields) override;
    void OnCreated() override { ClaimInstance(); }

    // The touch buttons serve a mouse as well, so every platform gets them.
    bool IsMobilePlatform() const { return true; }
    Canvas* GetGameCanvas() const { return gameCanvas; }
    void SetGameCanvas(Canvas* canvas);

private:
    Ref<Canvas> gameCanvas;
};

}  // namespace afterhours
