#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

// Sees to it, ahead of every other component, that the stored settings exist and are in force.
class GameSettingsRuntime final : public Component, public Singleton<GameSettingsRuntime> {
public:
    static constexpr int ExecutionOrder = -1000;

    void OnCreated() override;
    void OnFirstFrame() override { ReapplyAudioSettings(); }

    static void ReapplyAllSettings();
    static void ReapplyAudioSettings();
};

}  // namespace afterhours
