#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

class Label;
class ObjectDebugger;
class Scene;
class Toggle;
enum class LoadMode;

// The console's switches for the aids that level data leaves in place but off: the lenses on the world's camera, the
// grid previews, the tree brush, a report on whatever lies under the pointer, and the night's auto-player. A scene
// loaded later takes the switches as they stand.
class DeveloperSwitches final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;

    // Puts every aid of the loaded scenes in the state of its switch, and says how many of each there are.
    void Apply();

private:
    void OnSceneLoaded(Scene& scene, LoadMode mode);
    // A scene load only ever starts the auto-player, so that one started by a test plays on while the switch is off.
    static void SwitchAutoPlay(bool on);

    Ref<Toggle> fisheyeToggle;
    Ref<Toggle> catEyeToggle;
    Ref<Toggle> gridPreviewToggle;
    Ref<Toggle> treeBrushToggle;
    Ref<Toggle> objectDebuggerToggle;
    Ref<Toggle> autoPlayToggle;
    Ref<ObjectDebugger> objectDebugger;  // Its object is shown while its switch is on.
    Ref<Label> statusText;
};

}  // namespace afterhours
