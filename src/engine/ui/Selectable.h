#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace afterhours {

class AudioClip;
class Graphic;

// The base of the widgets: it shows hover, press and disabled, and makes their sounds. Its looks are applied while
// drawing, so they never disturb a colour or position that the game animates. An override of a hook calls the base.
// A widget that a PressGuard keeps from presses for now looks disabled until it takes them, so that a refused click is
// seen to be refused.
class Selectable : public Component, public PressHandler, public HoverHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    // By its own field and by the canvas groups above it.
    bool IsInteractable() const;
    // Whether a press that went down now could work it, as far as a PressGuard above it has a say.
    bool IsSettled() const;

    // For the canvas.
    Color TintOf(const Graphic& graphic) const;
    float Opacity() const;
    float Lift() const;

    bool interactable = true;
    // The graphic that is tinted, on or under this object. Unset: the object's own.
    Ref<Graphic> target;
    Color normalTint;
    Color hoverTint{1, 0.95f, 0.82f};
    Color pressedTint{0.86f, 0.8f, 0.72f};
    Color disabledTint{0.64f, 0.66f, 0.8f};
    float disabledAlpha = 0.85f;
    // How far the widget sinks when pressed; it rises half as far when hovered.
    float pressDepth = 4;
    Ref<AudioClip> clickSound;
    Ref<AudioClip> hoverSound;

protected:
    // Whether the click of this press counts; if so it is heard.
    bool AcceptClick(const PointerEvent& event);

private:
    enum class Look { Normal, Hovered, Pressed, Disabled };

    Look CurrentLook() const;

    // For a press of a run that began then.
    bool Admits(float runStart) const;

    int hoveringPointers = 0;
    int pressingPointers = 0;
    float shownAt = 0;  // In real seconds.
};

}  // namespace afterhours
