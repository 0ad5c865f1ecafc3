#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

class CanvasGroup;

// Fades a game scene's buttons and read-outs away while a story plays over it. It keeps a canvas group to itself, so it
// does not belong on an object whose group something else drives.
class HiddenUnderStory final : public Component {
public:
    void OnCreated() override;
    void OnLateUpdate() override;

private:
    Ref<CanvasGroup> group;
};

}  // namespace afterhours
