#pragma once

namespace afterhours {

// A game that keeps all its screens in one scene, as the visual novel does. The settings overlay finds the component
// that implements this, and returns to the menu through it instead of loading a scene.
class CanvasMenuFlow {
public:
    virtual ~CanvasMenuFlow() = default;

    virtual bool IsAtMainMenu() const = 0;
    virtual void ReturnToMainMenu() = 0;
};

}  // namespace afterhours
