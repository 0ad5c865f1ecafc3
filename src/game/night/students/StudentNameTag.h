#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace afterhours {

class Label;

// The name that pops up over a portrait. It destroys itself once it has popped out again.
class StudentNameTag : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    // Also brings back a tag that is closing.
    void Show(const std::string& displayName);
    void HideAndDestroy();
    void SetName(const std::string& displayName);
    bool IsClosing() const { return isClosing; }

private:
    Routine PopIn();
    Routine PopOut();

    Ref<Label> label;
    float popInDuration = 0.18f;
    float popOutDuration = 0.09f;
    float overshoot = 1.9f;
    Vec2 shownScale{1, 1};

    RoutineHandle animation;
    bool isClosing = false;
};

}  // namespace afterhours
