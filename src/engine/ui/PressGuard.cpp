/*
 * Exposes the wait that Admits adds to a widget's showing time.
 */
#include "engine/ui/PressGuard.h"

#include "engine/core/Fields.h"

namespace afterhours {

void PressGuard::Describe(Fields& fields) {
    fields("settleSeconds", settleSeconds);
}

}  // namespace afterhours
