/*
 * Gives wishes their shared setting, their link to the genie and a branch that puts off Grant()
 * through talk::Later until it is played.
 */
#include "game/missions/genie/LampWishComponent.h"

#include "engine/core/Fields.h"
#include "game/missions/genie/InteractableLampGenie.h"

namespace afterhours {

void LampWishComponent::Describe(Fields& fields) {
    fields("includeInWishPool", includeInWishPool);
}

void LampWishComponent::Bind(InteractableLampGenie* value) {
    genie = value;
}

Talk LampWishComponent::BuildWishBranch() {
    return talk::Later([wish = Ref(this)] { return wish->Grant(); });
}

}  // namespace afterhours
