/*
 * Clears all four events together, presses and hovering alike.
 */
#include "engine/ui/EventTrigger.h"

namespace afterhours {

void EventTrigger::Clear() {
    for (auto* event : {&onDown, &onUp, &onEnter, &onExit}) event->Clear();
}

}  // namespace afterhours
