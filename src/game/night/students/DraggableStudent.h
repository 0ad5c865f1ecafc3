#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Curve.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "game/night/students/RestPose.h"

namespace afterhours {

class Canvas;
class CanvasGroup;
class Graphic;
class HidingSpot;
class InteractableStudent;
class StudentNameTag;

// A student's portrait during a raid, which the player drags into a hiding spot. The spots decide whether they take
// it; one that nobody took goes back. Its work is divided among DraggableStudent.cpp (the drag),
// DraggableStudentHover.cpp (name tag and glow) and DraggableStudentFright.cpp (trembling and being caught).
class DraggableStudent : public Component, public DragHandler, public HoverHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override { ClearHover(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    // Locking ends a running drag as a drop on nothing.
    void SetDraggableState(bool state);
    void CancelDrag();
    bool CanBeDragged() const;
    bool IsDragging() const { return drag.has_value(); }
    Vec2 DragStartLocalScale() const { return drag ? drag->pose.scale : GetTransform().scale; }
    Canvas* RootCanvas() const;

    bool CanBeHovered() const;
    bool IsHovered() const { return isHovered; }

    void StartTrembling();
    void StopTrembling();
    bool IsTrembling() const { return static_cast<bool>(tremble); }
    void PrepareForCaughtAnimation();
    // Anyone may run this; it ends early if the portrait is destroyed.
    Routine PlayCaughtFlyOut(Ref<Canvas> canvas, Vec2 target, float duration, float arcHeight, float spinDegrees,
                             Curve curve);

    Ref<InteractableStudent> studentRef;
    Ref<HidingSpot> currentSpot;

private:
    // Where the running drag began.
    struct Drag {
        int pointerId;
        Ref<SceneObject> parent;
        int siblingIndex;
        Ref<HidingSpot> spot;
        RestPose pose;
        Vec2 pointerOffset{};
    };

    void FinishDrag();
    void GoBack(const Drag& origin);
    void LeaveSpot();
    void SetBlocksPointer(bool blocks);

    void SetHovered(bool hovered);
    void ClearHover();
    std::string DisplayName() const;
    void ShowNameTag();
    void PrepareGlow();
    Routine FadeGlow(float target);
    void RemoveGlow();

    Routine Tremble();

    bool isDraggable = false;
    Ref<Transform> trembleVisual;
    float trembleAmplitude = 3.5f;
    float trembleFrequency = 14;
    float trembleScalePulse = 0.018f;
    TemplateOf<StudentNameTag> nameTagPrefab;
    Ref<SceneObject> nameTagAnchor;
    Vec2 nameTagOffset{0, 60};
    bool allowHoverWhenLocked = true;
    bool keepNameTagWhileDragging = true;
    Ref<Graphic> glowGraphic;
    Ref<Material> glowMaterialTemplate;
    float glowIntensity = 2.5f;
    float glowFadeDuration = 0.12f;

    Ref<CanvasGroup> canvasGroup;
    std::optional<Drag> drag;
    bool isHovered = false;
    Ref<StudentNameTag> nameTag;
    std::unique_ptr<Material> glow;
    Ref<Material> plainMaterial;
    RoutineHandle glowFade;
    RoutineHandle tremble;
};

}  // namespace afterhours
