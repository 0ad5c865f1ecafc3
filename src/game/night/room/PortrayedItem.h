#pragma once

#include "game/night/room/InteractableItem.h"

namespace afterhours {

// A room object that keeps a picture of itself on the dialogue canvas while it talks.
class PortrayedItem : public InteractableItem {
public:
    void Describe(Fields& fields) override;

    // The current picture, made if it is missing. None outside a talk.
    virtual SceneObject* ShowCharacterDisplay() { return EnsureCurrentDisplayInstance(); }
    SceneObject* CurrentDisplayInstance() const { return currentDisplayInstance; }
    Transform* CurrentDisplayTransform() const;
    virtual SceneObject* ResolveCharacterDisplayPrefab(SceneObject* overridePrefab = nullptr) const;

    Template characterDisplayPrefab;

protected:
    void OnBeforeRoomDialogueStart() override { DestroyCurrentDisplay(); }
    void OnAutoShowRoomDisplay() override { ShowCharacterDisplay(); }
    void OnAfterRoomDialogueEnd() override { DestroyCurrentDisplay(); }

    SceneObject* EnsureCurrentDisplayInstance(SceneObject* overridePrefab = nullptr);
    void DestroyCurrentDisplay();

    Ref<SceneObject> currentDisplayInstance;
};

}  // namespace afterhours
