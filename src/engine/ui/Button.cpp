/*
 * Raises onClick for a click that AcceptClick lets through, and describes that event after the
 * fields of Selectable.
 */
#include "engine/ui/Button.h"

namespace afterhours {

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", onClick);
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (AcceptClick(event)) onClick.Raise();
}

}  // namespace afterhours
