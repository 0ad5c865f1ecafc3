/*
 * Carries a portrait through one drag, from its spot and parent to a new spot or back again.
 * OnBeginDrag stores the origin in `drag`, which is also the sign that a drag is running, and
 * moves the portrait to the root canvas. A release, a cancel and a lock all end in FinishDrag. The
 * outcome hangs on `currentSpot`: it is emptied at the start, and if it is still empty at the end,
 * the portrait goes back.
 */
#include "game/night/students/DraggableStudent.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/night/students/InteractableStudent.h"
#include "game/night/students/StudentNameTag.h"
#include "game/threats/hiding/HidingSpot.h"

namespace afterhours {

void DraggableStudent::Describe(Fields& fields) {
    fields("studentRef", studentRef)("isDraggable", isDraggable);
    fields("trembleVisual", trembleVisual)("trembleAmplitude", trembleAmplitude);
    fields("trembleFrequency", trembleFrequency)("trembleScalePulse", trembleScalePulse);
    fields("nameTagPrefab", nameTagPrefab)("nameTagAnchor", nameTagAnchor)("nameTagOffset", nameTagOffset);
    fields("allowHoverWhenLocked", allowHoverWhenLocked)("keepNameTagWhileDragging", keepNameTagWhileDragging);
    fields("glowGraphic", glowGraphic)("glowMaterialTemplate", glowMaterialTemplate);
    fields("glowIntensity", glowIntensity)("glowFadeDuration", glowFadeDuration);
}

void DraggableStudent::OnCreated() {
    canvasGroup = Owner().GetInChildren<CanvasGroup>();
    if (!canvasGroup) Log::Warning("[DraggableStudent] {0} Awake：缺少 CanvasGroup，拖拽时会异常！", ObjectName());
    const std::vector<SceneObject*> children = Owner().Children();
    // An object without children serves as its own picture.
    const SceneObject& picture = children.empty() ? Owner() : *children.front();
    if (!trembleVisual) trembleVisual = &picture.GetTransform();
    if (!glowGraphic) glowGraphic = picture.GetInChildren<Graphic>(Inactive::Include);
}

Canvas* DraggableStudent::RootCanvas() const {
    return RootCanvasOf(this);
}

bool DraggableStudent::CanBeDragged() const {
    // Without a student the flag alone decides.
    return isDraggable && !(studentRef && studentRef->HasCapability(StudentCapability::CannotBeAssigned));
}

void DraggableStudent::SetDraggableState(bool state) {
    isDraggable = state;
    if (state) return;
    CancelDrag();
    if (!allowHoverWhenLocked) SetHovered(false);
}

void DraggableStudent::OnBeginDrag(const PointerEvent& event) {
    // A second pointer cannot take over a running drag, and its moves and release are ignored by
    // their id.
    if (drag) return;
    if (!CanBeDragged()) return Log::Info("[DraggableStudent] {0} OnBeginDrag：不可拖拽，拒绝操作", ObjectName());
    // Where the portrait is its own picture, a pose recorded in mid-swing would become the one it
    // returns to.
    StopTrembling();
    Transform& transform = GetTransform();
    // The spot, parent and pose are recorded before the lines below change them.
    drag = Drag{event.pointerId, Owner().Parent(), Owner().SiblingIndex(), currentSpot, RestPose::Of(transform)};

    // The pointer reaches only what lies on a canvas, so there is one.
    Owner().SetParent(RootCanvas(), Keep::World);
    // Measured after the change of parent, because the offset belongs to the new parent's space. A
    // portrait grabbed 10 units left of its origin stays 10 units right of the pointer.
    drag->pointerOffset = transform.LocalPosition() - ScreenToLocal(*transform.Parent(), event.position);
    SetHovered(keepNameTagWhileDragging);
    // Otherwise the portrait itself would lie between the pointer and the spot beneath.
    SetBlocksPointer(false);
    LeaveSpot();
}

void DraggableStudent::OnDrag(const PointerEvent& event) {
    if (!drag || drag->pointerId != event.pointerId) return;
    Transform& transform = GetTransform();
    transform.SetLocalPosition(ScreenToLocal(*transform.Parent(), event.position) + drag->pointerOffset);
}

// A spot that takes the portrait has done so by now.
void DraggableStudent::OnEndDrag(const PointerEvent& event) {
    if (drag && drag->pointerId == event.pointerId) FinishDrag();
}

void DraggableStudent::CancelDrag() {
    if (drag) FinishDrag();
}

void DraggableStudent::FinishDrag() {
    // Copied and reset first, so that the calls below already see no running drag and a nested
    // CancelDrag does nothing.
    const Drag origin = *drag;
    drag.reset();
    SetBlocksPointer(true);
    // After a successful drop only the scale is restored here; GoBack restores the whole pose.
    GetTransform().scale = origin.pose.scale;
    if (!currentSpot) GoBack(origin);
    // A pointer that is still over the portrait enters it again, now that it can be hit.
    SetHovered(false);
}

void DraggableStudent::GoBack(const Drag& origin) {
    if (origin.parent) {
        Owner().SetParent(origin.parent);
        // Siblings may have come or gone during the drag. With four children, a stored index of 5
        // becomes 3.
        Owner().SetSiblingIndex(Clamp(origin.siblingIndex, 0, origin.parent->ChildCount() - 1));
    }
    origin.pose.ApplyTo(GetTransform());
    currentSpot = origin.spot;
    if (!currentSpot) return;
    currentSpot->AddStudent(this);
    currentSpot->UpdateUI();
}

void DraggableStudent::LeaveSpot() {
    if (currentSpot) currentSpot->RemoveStudent(this);
    currentSpot = nullptr;
}

void DraggableStudent::SetBlocksPointer(bool blocks) {
    if (canvasGroup) canvasGroup->blocksPointer = blocks;
}

}  // namespace afterhours
