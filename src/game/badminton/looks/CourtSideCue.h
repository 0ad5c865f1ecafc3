#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

// Lights its cue while the shuttle is over one half of the court, as the half-court zones report it: for the player,
// the moment to get under it and hit.
class CourtSideCue final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    // Asks the zones themselves, for a shuttle that crosses the net leaves one and enters the other in either order.
    void Refresh() const;

private:
    Ref<SceneObject> cue;
    bool playerSide = true;
};

}  // namespace afterhours
