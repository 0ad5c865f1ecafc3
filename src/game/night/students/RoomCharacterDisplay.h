/*
 * Holds a student and a callback, and passes itself to that callback on a click, so that the
 * listener can ask it for the student.
 */
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace afterhours {

class Image;
class InteractableStudent;

// A picture of a student that reports clicks.
class RoomCharacterDisplay : public Component, public ClickHandler {
public:
    using ClickCallback = std::function<void(RoomCharacterDisplay&)>;

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& /*event*/) override { Notify(onClick, *this); }

    void Setup(InteractableStudent* shownStudent, ClickCallback callback);
    InteractableStudent* Student() const { return student; }

    Ref<Image> image;

private:
    Ref<InteractableStudent> student;
    // Replaced by Setup together with the student, so the two belong to the same call.
    ClickCallback onClick;
};

}  // namespace afterhours
