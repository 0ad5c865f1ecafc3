#pragma once

#include "engine/scene/Component.h"
#include "game/night/talk/ImageMap.h"
#include "game/night/talk/Talk.h"

namespace afterhours {

// A talk at the door that needs no visitor: it is an object of its own, which is destroyed once it has been heard.
class DoorEvent : public Component, public IDoorEventContext {
public:
    void TriggerEvent(Callback onComplete);

    void SetImage(const std::string& key, Picture* picture) override;
    NightGameDialogueCanvas* ActiveDialogueCanvas() const override;

protected:
    virtual Talk BuildDialogueTree() = 0;
    virtual void HandleCompletion(Callback onComplete) { Notify(std::move(onComplete)); }
    void RegisterImage(const std::string& key, Image* image) { imageMap.Register(key, image); }

private:
    Routine Run(Callback onComplete);

    ImageMap imageMap;
};

}  // namespace afterhours
