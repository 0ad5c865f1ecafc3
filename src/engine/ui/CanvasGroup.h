#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

// Fades an object with everything under it, and decides whether all that takes input.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;

    // Opaque and taking input, or transparent and letting it through.
    void SetShown(bool shown);

    float alpha = 1;
    // Off: widgets ignore the pointer, but still keep it from what lies behind.
    bool interactable = true;
    // Off: the pointer goes through. While it is on, even a transparent group catches the pointer.
    bool blocksPointer = true;
    bool ignoreParentGroups = false;
};

// False if a canvas group on or above the object has switched its widgets off.
bool GroupsAllowInteraction(const SceneObject& object);
// The live groups that ignore those above them.
std::vector<const CanvasGroup*> IndependentGroups();

}  // namespace afterhours
