/*
 * Counts the pointers over and pressing a widget and derives its look from the counts on demand,
 * so that tint, opacity and lift agree. Enabling records the showing time, which a PressGuard
 * measures from, and disabling clears the counts. A derived widget can pass its click to
 * AcceptClick, which checks the field, the canvas groups and the guard before it plays the sound.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Parts.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/PressGuard.h"

namespace afterhours {

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable)("target", target);
    fields("normalTint", normalTint)("hoverTint", hoverTint)("pressedTint", pressedTint);
    fields("disabledTint", disabledTint)("disabledAlpha", disabledAlpha)("pressDepth", pressDepth);
    fields("clickSound", clickSound)("hoverSound", hoverSound);
}

void Selectable::OnCreated() {
    Parts::Edit(*this).selectable = this;
}

void Selectable::OnEnabled() {
    shownAt = Time::Now(Clock::Real);
}

void Selectable::OnDisabled() {
    hoveringPointers = pressingPointers = 0;
}

void Selectable::OnDestroyed() {
    Parts::Leave(&Parts::selectable, *this);
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    ++pressingPointers;
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    // OnDisabled may have zeroed the count while a pointer was still down, and a late release must
    // not take it below zero.
    pressingPointers = std::max(pressingPointers - 1, 0);
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
    ++hoveringPointers;
    if (event.pointerId == MousePointer && !event.isDragging && IsInteractable()) PlaySound(hoverSound);
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    hoveringPointers = std::max(hoveringPointers - 1, 0);
}

bool Selectable::IsInteractable() const {
    return interactable && GroupsAllowInteraction(Owner());
}

Color Selectable::TintOf(const Graphic& graphic) const {
    // The look's tint goes to the target if one is set, else to a graphic on the widget's own
    // object.
    if (target ? target != &graphic : &graphic.Owner() != &Owner()) return Color::White;
    switch (CurrentLook()) {
        case Look::Hovered: return hoverTint;
        case Look::Pressed: return pressedTint;
        case Look::Disabled: return disabledTint;
        default: return normalTint;
    }
}

float Selectable::Opacity() const {
    return CurrentLook() == Look::Disabled ? disabledAlpha : 1;
}

float Selectable::Lift() const {
    const Look look = CurrentLook();
    // A pressDepth of 4 gives -4 when pressed and 2 when hovered.
    return look == Look::Pressed ? -pressDepth : look == Look::Hovered ? pressDepth / 2 : 0;
}

bool Selectable::IsSettled() const {
    return Admits(Pointers::RunStartOfAPressNow());
}

bool Selectable::Admits(float runStart) const {
    const PressGuard* guard = Owner().GetInParents<PressGuard>();
    // For a widget shown at 10 s with 0.25 s to settle, a run begun at 10.1 s is refused and one
    // begun at 10.5 s admitted.
    return !guard || !guard->IsActiveAndEnabled() || guard->Admits(runStart, shownAt);
}

bool Selectable::AcceptClick(const PointerEvent& event) {
    // The run of the click's own press counts, not the present one, so holding the button down
    // does not make an early press good.
    if (!IsInteractable() || !Admits(event.runStart)) return false;
    PlaySound(clickSound);
    return true;
}

// A group that is only fading in or out does not make its widgets look disabled. A guard does until it lets presses
// through, which it then goes on doing while the widget is shown, so the look turns only once.
Selectable::Look Selectable::CurrentLook() const {
    if (!interactable || !IsSettled()) return Look::Disabled;
    // Pressed needs a pointer over the widget: one that is held down but has slid off leaves it
    // Normal.
    if (hoveringPointers == 0 || !IsInteractable()) return Look::Normal;
    return pressingPointers > 0 ? Look::Pressed : Look::Hovered;
}

}  // namespace afterhours
