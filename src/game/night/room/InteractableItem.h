#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/night/talk/ImageMap.h"
#include "game/night/talk/RoomDialogueRoot.h"
#include "game/progress/SaveParticipants.h"

namespace afterhours {

class InteractableItemVisual;

class IHasVisual {
public:
    virtual InteractableItemVisual* Visual() const = 0;

protected:
    ~IHasVisual() = default;
};

// Anything that the player can click in a room. It is present or not, may have a talk, and is saved under its GUID.
// An override of OnCreated, OnDisabled or Describe calls the base.
class InteractableItem : public Component, public IHasVisual, public IDoorEventContext, public ISavedObject {
public:
    // The base's state text. A subclass's own record may derive from it, so as to begin with the same two fields.
    struct BaseItemSaveState {
        void Describe(Fields& fields);

        bool isActive = false;
        bool isInteractable = false;
    };

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;

    const std::string& ItemGuid() const override { return itemGuid; }
    // Present; for a student, in the room.
    bool IsActive() const { return isActive; }
    bool IsInteractable() const { return isInteractable; }
    InteractableItemVisual* Visual() const override { return visual; }

    // At the start of a night, fresh or restored: absent and invisible.
    virtual void Initialize();
    virtual void Activate();
    virtual void Deactivate();

    void HandlePointerClick();
    void HandlePointerEnter();
    void HandlePointerExit();
    virtual void OnClick() = 0;
    virtual void OnHoverEnter() {}
    virtual void OnHoverExit() {}

    void PlayRoomDialogue(Callback onComplete = {});
    // The talk ends after the node that is running.
    void ExitRoomDialogue();
    // Asked anew for every pass of the talk. None: the object has nothing to say.
    virtual std::optional<RoomDialogueRoot> BuildRoomDialogue() { return std::nullopt; }

    void SetImage(const std::string& key, Picture* picture) override;
    // None while no talk of this object runs.
    NightGameDialogueCanvas* ActiveDialogueCanvas() const override { return activeDialogueCanvas; }

    std::string CaptureSaveState() const override;
    // Throws DataError for a text that cannot be read.
    void RestoreSaveState(const std::string& text) override;

    std::string itemName;

protected:
    virtual void OnBeforeRoomDialogueStart() {}
    virtual void OnAutoShowRoomDisplay() {}
    virtual void OnAfterRoomDialogueEnd() {}

    void SetActiveDialogueCanvas(NightGameDialogueCanvas* canvas);
    void RegisterImage(const std::string& key, Image* image) { imageMap.Register(key, image); }
    BaseItemSaveState CaptureBaseState() const { return {isActive, isInteractable}; }
    void RestoreBaseState(const BaseItemSaveState& state);

    Ref<InteractableItemVisual> visual;
    bool isInteractable = true;
    // Set at the start of every room talk; clear it while that is built to keep OnAutoShowRoomDisplay from running.
    bool autoShowRoomDisplay = true;

private:
    Routine RunRoomDialogue(Callback onComplete);
    bool OpenRoomDialogue();
    Routine RunRoomDialoguePass(RoomDialogueRoot root);
    void CloseRoomDialogue();

    std::string itemGuid;
    bool isActive = true;
    ImageMap imageMap;
    Ref<NightGameDialogueCanvas> activeDialogueCanvas;
    bool exitRoomDialogue = false;
    RoutineHandle roomDialogue;
};

}  // namespace afterhours
