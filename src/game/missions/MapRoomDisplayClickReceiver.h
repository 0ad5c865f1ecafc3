#pragma once

#include "engine/ui/PointerEvent.h"
#include "game/missions/MapRoomDisplayBinding.h"

namespace afterhours {

// Added to the map's click area, to pass its clicks on.
class MapRoomDisplayClickReceiver : public Component, public ClickHandler {
public:
    void Bind(MapRoomDisplayBinding* value) { binding = value; }
    void OnPointerClick(const PointerEvent& event) override {
        if (binding) binding->HandleMapClick(event.position);
    }

private:
    Ref<MapRoomDisplayBinding> binding;
};

}  // namespace afterhours
