#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace afterhours {

class Label;

// Keeps a report of one object's state in a label: its name, its rectangle and its image. The label changes only when
// the state does, and its time is then that of the change, so that a still screen is left to rest.
class ObjectDebugger final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void SetTargetObject(SceneObject* target) { targetObject = target; }
    void ManualUpdate();
    void ToggleObjectInfo() { showObjectInfo = !showObjectInfo; }
    void ToggleLayoutInfo() { showLayoutInfo = !showLayoutInfo; }
    void ToggleImageInfo() { showImage = !showImage; }
    void ToggleTransformInfo() { showTransform = !showTransform; }

private:
    void Refresh(bool evenIfUnchanged);
    // The report but for its time.
    std::string State() const;

    Ref<SceneObject> targetObject;
    Ref<Label> debugText;
    bool updateEveryFrame = true;
    float updateInterval = 0.1f;
    bool showTransform = true;  // No section depends on it.
    bool showLayoutInfo = true;
    bool showImage = true;
    bool showObjectInfo = true;

    double lastUpdateTime = 0;
    std::string reported;  // What the label tells, but for the time.
};

}  // namespace afterhours
