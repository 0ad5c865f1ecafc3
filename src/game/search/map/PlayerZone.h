#pragma once

#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace afterhours {

// A trigger that knows whether the player stands in it, even while the component is disabled.
class PlayerZone : public Component, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override { SetPresence(other, true); }
    void OnTriggerExit(Collider& other) override { SetPresence(other, false); }

    bool IsPlayerInside() const { return playerInside; }

protected:
    virtual void OnPresenceChanged() {}

private:
    void SetPresence(const Collider& other, bool inside);

    std::string playerTag = "Player";
    bool playerInside = false;
};

}  // namespace afterhours
