/*
 * Shows a student as a clickable picture with glow and transparency. Setup must run before the
 * glow can change, since SetGlow works on the material copy made there.
 */
#include "game/night/students/StudentAvatar.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {
namespace {

constexpr float PlacedAlpha = 0.35f;

}  // namespace

void StudentAvatar::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup)("highlightImage", highlightImage);
    fields("edgeHighlightMaterial", edgeHighlightMaterial);
    fields("hoverGlowIntensity", hoverGlowIntensity)("normalGlowIntensity", normalGlowIntensity);
    fields("selectedAlpha", selectedAlpha)("dimmedAlpha", dimmedAlpha);
}

void StudentAvatar::Setup(InteractableStudent* shownStudent, ClickCallback callback) {
    student = shownStudent;
    onClick = std::move(callback);
    if (!highlightImage) highlightImage = Owner().GetInChildren<Image>();
    // Student and callback are set by now, so clicks are reported even without a glow.
    if (!highlightImage || !edgeHighlightMaterial) return;
    // A copy for this avatar alone, as a change to the shared material would show on other images
    // that use it.
    glow = edgeHighlightMaterial->Copy();
    highlightImage->material = glow.get();
    SetGlow(normalGlowIntensity);
}

void StudentAvatar::OnPointerClick(const PointerEvent& /*event*/) {
    if (!isPlaced) Notify(onClick, *this);
}

void StudentAvatar::SetGlow(float intensity) {
    if (glow) glow->SetFloat("_GlowIntensity", intensity);
}

void StudentAvatar::SetPlaced(bool placed) {
    isPlaced = placed;
    // Selection and placement write the same alpha, so the last call stands: taking an avatar back
    // sets 1 even if it was dimmed before.
    SetAlpha(placed ? PlacedAlpha : 1);
}

void StudentAvatar::SetInteractable(bool interactable) {
    if (canvasGroup) canvasGroup->blocksPointer = interactable;
}

void StudentAvatar::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

}  // namespace afterhours
