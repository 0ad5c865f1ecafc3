#pragma once

#include "engine/scene/Scene.h"

namespace afterhours {

// Shapes the window before the first scene is seen, and puts the stored volumes back after every scene load, so that
// no scene's own changes to them outlast it.
class GameSettingsBootstrap final : public Object {
public:
    static void Initialize();

private:
    void OnSceneLoaded(Scene& scene, LoadMode mode);
};

}  // namespace afterhours
