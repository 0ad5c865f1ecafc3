#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

// Takes every active canvas off the screen, as for a video, and brings those back afterwards. Each canvas has one
// fade, on real time: the later request wins. From the one call to the other none of them takes input.
class CanvasHider {
public:
    // The host runs the fades, so it must lie outside every canvas. Each does nothing if it was the last to be called.
    void Hide(Component& host, float duration);
    void Restore(Component& host, float duration);
    bool IsHidden() const { return hidden; }

private:
    struct Entry {
        Ref<SceneObject> canvas;
        float shownAlpha = 1;
        bool tookInput = true;
        RoutineHandle fade;
    };

    void Remember(SceneObject& canvas);

    std::vector<Entry> entries;
    bool hidden = false;
};

}  // namespace afterhours
