/*
 * Registers the picture and stores the student and the callback that a later click reports; a
 * second Setup replaces both.
 */
#include "game/night/students/RoomCharacterDisplay.h"

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {

void RoomCharacterDisplay::Describe(Fields& fields) {
    fields("image", image);
}

void RoomCharacterDisplay::Setup(InteractableStudent* shownStudent, ClickCallback callback) {
    student = shownStudent;
    onClick = std::move(callback);
}

}  // namespace afterhours
