/*
 * Follows the player by tag: other colliders are ignored, and OnPresenceChanged runs once
 * playerInside holds the new value.
 */
#include "game/search/map/PlayerZone.h"

#include "engine/core/Fields.h"

namespace afterhours {

void PlayerZone::Describe(Fields& fields) {
    fields("playerTag", playerTag);
}

void PlayerZone::SetPresence(const Collider& other, bool inside) {
    if (!other.HasTag(playerTag)) return;
    playerInside = inside;
    OnPresenceChanged();
}

}  // namespace afterhours
