/*
 * A selectable that takes pointer clicks and passes the accepted ones on through its onClick
 * event.
 */
#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace afterhours {

class Button final : public Selectable, public ClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    BoundEvent onClick;
};

}  // namespace afterhours
