/*
 * Manages the one picture an item has on the dialogue canvas. EnsureCurrentDisplayInstance returns
 * the living picture or makes one under the canvas's display parent, and DestroyCurrentDisplay
 * removes it and forgets it.
 */
#include "game/night/room/PortrayedItem.h"

#include "engine/core/Fields.h"
#include "game/night/screens/NightGameDialogueCanvas.h"

namespace afterhours {

void PortrayedItem::Describe(Fields& fields) {
    InteractableItem::Describe(fields);
    fields("characterDisplayPrefab", characterDisplayPrefab);
}

Transform* PortrayedItem::CurrentDisplayTransform() const {
    return currentDisplayInstance ? &currentDisplayInstance->GetTransform() : nullptr;
}

SceneObject* PortrayedItem::ResolveCharacterDisplayPrefab(SceneObject* overridePrefab) const {
    return overridePrefab ? overridePrefab : characterDisplayPrefab.Get();
}

SceneObject* PortrayedItem::EnsureCurrentDisplayInstance(SceneObject* overridePrefab) {
    // A dying picture counts as missing and is replaced. A living one is returned as it is, even
    // if another prefab is asked for.
    if (currentDisplayInstance && !currentDisplayInstance->IsDying()) return currentDisplayInstance;
    SceneObject* parent = ActiveDialogueCanvas() ? ActiveDialogueCanvas()->CharacterDisplayParent() : nullptr;
    if (!parent) return nullptr;
    SceneObject* prefab = ResolveCharacterDisplayPrefab(overridePrefab);
    // Without a prefab an empty object stands in, so callers still get a root.
    currentDisplayInstance =
        prefab ? Instantiate(prefab, parent) : &SceneObject::Create(ObjectName() + "_DisplayRoot", parent);
    return currentDisplayInstance;
}

void PortrayedItem::DestroyCurrentDisplay() {
    Destroy(currentDisplayInstance);
    currentDisplayInstance = nullptr;
}

}  // namespace afterhours
