/*
 * Plays a talk at the door as a routine: the dialogue canvas opens, the derived class's dialogue
 * runs with this object as its context, and the room panel returns before completion is reported.
 */
#include "game/night/door/DoorEvent.h"

#include "game/night/screens/NightGameDialogueCanvas.h"
#include "game/night/screens/NightGameUIManager.h"

namespace afterhours {

void DoorEvent::TriggerEvent(Callback onComplete) {
    StartRoutine(Run(std::move(onComplete)));
}

void DoorEvent::SetImage(const std::string& key, Picture* picture) {
    imageMap.Set(key, picture, "DoorEvent");
}

NightGameDialogueCanvas* DoorEvent::ActiveDialogueCanvas() const {
    return NightGameDialogueCanvas::Instance;
}

Routine DoorEvent::Run(Callback onComplete) {
    const auto& screens = NightGameUIManager::Instance;
    if (screens) screens->ShowDialogueCanvas(false);
    co_await PlayTalk(BuildDialogueTree(), *this);
    if (auto* canvas = ActiveDialogueCanvas()) canvas->Hide();
    if (screens) screens->ShowRoomPanelCanvas();
    HandleCompletion(std::move(onComplete));
    // Stays last, since the steps above still use this object and its images.
    Destroy(this);
}

}  // namespace afterhours
