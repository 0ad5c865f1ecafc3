#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace afterhours {

class CanvasGroup;
class Label;

// Says, in whichever view the player is, that the door wants opening and what for. It fades out while the door does
// not.
class DoorHint final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    const std::string& CurrentText() const;

    Ref<CanvasGroup> group;
    Ref<Label> label;
    std::string knockText;
    std::string deliveryText;
    std::string missionText;
    std::string quietText;
    std::string doorRoomName = "门口";
    float fadeDuration = 0.2f;
};

}  // namespace afterhours
