/*
 * Finds the scene name of a saved object through its Component side.
 */
#include "game/progress/SaveParticipants.h"

#include "engine/scene/Component.h"

namespace afterhours {

const std::string& ISavedObject::SavedObjectName() const {
    // The cast goes sideways between two bases of the same object, and throws std::bad_cast if
    // that object is no Component.
    return dynamic_cast<const Component&>(*this).ObjectName();
}

}  // namespace afterhours
