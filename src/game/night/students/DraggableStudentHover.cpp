// The name tag and the glow of a portrait under the pointer.

#include <utility>

#include "engine/core/Strings.h"
#include "engine/ui/Graphic.h"
#include "game/night/students/DraggableStudent.h"
#include "game/night/students/InteractableStudent.h"
#include "game/night/students/StudentNameTag.h"

namespace afterhours {
namespace {

constexpr std::string_view GlowProperty = "_GlowIntensity";

}  // namespace

bool DraggableStudent::CanBeHovered() const {
    // A drag hides the hover unless the tag is kept, and a locked portrait reacts only if that is
    // allowed.
    return (!drag || keepNameTagWhileDragging) && (allowHoverWhenLocked || CanBeDragged());
}

void DraggableStudent::OnPointerEnter(const PointerEvent& /*event*/) {
    if (CanBeHovered()) SetHovered(true);
}

void DraggableStudent::OnPointerExit(const PointerEvent& /*event*/) {
    // A dragged portrait no longer blocks the pointer, so an exit during the drag must not take
    // away its tag.
    if (!drag) SetHovered(false);
}

void DraggableStudent::SetHovered(bool hovered) {
    // Repeated calls with the same state end here, so they neither restart the fade nor rebuild
    // the tag.
    if (std::exchange(isHovered, hovered) == hovered) return;
    if (hovered) {
        ShowNameTag();
        PrepareGlow();
    } else if (nameTag) {
        nameTag->HideAndDestroy();
    }
    if (glow && Owner().IsActive()) RestartRoutine(glowFade, FadeGlow(hovered ? glowIntensity : 0));
}

// Drops tag and glow at once, without a fade. The fade is stopped first, because it writes to the
// material that RemoveGlow frees.
void DraggableStudent::ClearHover() {
    isHovered = false;
    glowFade.Stop();
    RemoveGlow();
    Destroy(std::exchange(nameTag, nullptr));
}

std::string DraggableStudent::DisplayName() const {
    if (!studentRef) return ObjectName();
    return IsBlank(studentRef->itemName) ? studentRef->ObjectName() : studentRef->itemName;
}

void DraggableStudent::ShowNameTag() {
    if (!nameTagPrefab) return;
    // A tag that is already on its way out cannot be shown again, so a new one replaces it.
    if (!nameTag || nameTag->IsDying()) nameTag = Instantiate(nameTagPrefab, nameTagAnchor ? *nameTagAnchor : Owner());
    nameTag->GetTransform().anchoredPosition = nameTagOffset;
    nameTag->Owner().SetAsLastSibling();
    nameTag->Show(DisplayName());
}

void DraggableStudent::PrepareGlow() {
    // A glow that is still fading out is used again. Preparing it twice would record the glowing
    // copy as the plain material.
    if (glow || !glowGraphic) return;
    plainMaterial = glowGraphic->material;
    const Material* source = glowMaterialTemplate ? glowMaterialTemplate : plainMaterial;
    if (!source) return;
    if (!source->properties.contains(GlowProperty)) {
        return Log::Warning(
            "[DraggableStudent] {0}：发光材质缺少 _GlowIntensity 属性，请使用 Custom/UI_EdgeHighlight。", ObjectName());
    }
    // The copy keeps changes of intensity away from other graphics that use the source material.
    glow = source->Copy();
    glow->SetFloat(GlowProperty, 0);
    glowGraphic->material = glow.get();
}

Routine DraggableStudent::FadeGlow(float target) {
    // Starts from the present intensity, so a fade turned around at 1 goes on from 1 without a
    // jump.
    const float from = glow->GetFloat(GlowProperty);
    const auto step = [=, this](float t) { glow->SetFloat(GlowProperty, Lerp(from, target, SmoothStep(t))); };
    co_await Animate(glowFadeDuration, step, Clock::Real);
    if (!isHovered) RemoveGlow();
}

void DraggableStudent::RemoveGlow() {
    // The graphic gets its plain material back before the copy it points to is freed.
    if (glow && glowGraphic) glowGraphic->material = plainMaterial;
    glow.reset();
}

}  // namespace afterhours
