/*
 * Turns what an owner reports about a room item into what the player sees. Pointer events go
 * straight to the bound owner and change nothing here by themselves; the look changes when
 * HandleHoverEnter, HandleHoverExit or SetHighlight is called. Those store their state in
 * hoverActive and prompt and then run ApplyOutline, which works out frame, material and sorting
 * afresh from both. SetUp records the authored material and canvas sorting once, so that
 * ApplyOutline can go back to them. Tooltip stats are looked up on hover and cached until another
 * owner is bound.
 */
#include "game/night/room/InteractableItemVisual.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/items/CharacterStats.h"
#include "game/night/room/InteractableItem.h"
#include "game/night/students/InteractableStudent.h"
#include "game/night/students/StudentTooltip.h"

namespace afterhours {
namespace {

// Looks below the object first, inactive children included, and goes up through the parents only
// when nothing is there.
CharacterStats* StatsNear(const SceneObject& object) {
    CharacterStats* below = object.GetInChildren<CharacterStats>(Inactive::Include);
    return below ? below : object.GetInParents<CharacterStats>();
}

}  // namespace

// Defined here because the header only forward-declares Material, and destroying the unique_ptr
// needs the complete type.
InteractableItemVisual::InteractableItemVisual() = default;
InteractableItemVisual::~InteractableItemVisual() = default;

void InteractableItemVisual::Describe(Fields& fields) {
    fields("icon", icon)("label", label)("highlightFrame", highlightFrame)("bandage", bandage);
    fields("outlineTarget", outlineTarget)("outlineMaterial", outlineMaterial)("glowFalloff", glowFalloff);
    fields("hoverSortingOrderBoost", hoverSortingOrderBoost);
    fields("promptGlowRadius", promptGlowRadius)("promptGlowIntensity", promptGlowIntensity);
    fields("hoverGlowRadius", hoverGlowRadius)("hoverGlowIntensity", hoverGlowIntensity);
    fields("studentTooltip", studentTooltip)("tooltipRoot", tooltipRoot)("tooltipStats", tooltipStats);
    fields("autoFindTooltipStats", autoFindTooltipStats)("hideTooltipOnAwake", hideTooltipOnAwake);
}

void InteractableItemVisual::OnCreated() {
    SetUp();
    if (hideTooltipOnAwake) HideTooltip();
    SetActive(bandage, false);
}

// The owner may show or hide its visual before that has come to life.
void InteractableItemVisual::SetUp() {
    // canvasGroup doubles as the mark that setup is done. A second run would record a glowing
    // material or a boosted order as the default.
    if (canvasGroup) return;
    canvasGroup = &Owner().GetOrAdd<CanvasGroup>();
    // The authored target wins, then the icon, then a graphic on this very object.
    highlightGraphic = outlineTarget ? outlineTarget.Get() : icon ? icon.Get() : Get<Graphic>();
    if (highlightGraphic) defaultMaterial = highlightGraphic->material;
    // The glow values are written to a copy, so other users of the authored material keep their
    // look.
    if (outlineMaterial) runtimeOutlineMaterial = outlineMaterial->Copy();
    overrideCanvas = &Owner().GetOrAdd<Canvas>();
    defaultSortingOrder = overrideCanvas->sortingOrder;
    defaultOverrideSorting = overrideCanvas->overrideSorting;
}

void InteractableItemVisual::OnDisabled() {
    // Without this, an item disabled under the pointer would come back with hoverActive still set.
    HandleHoverExit();
}

void InteractableItemVisual::OnPointerClick(const PointerEvent& /*event*/) {
    if (owner) owner->HandlePointerClick();
}

void InteractableItemVisual::OnPointerEnter(const PointerEvent& /*event*/) {
    if (owner) owner->HandlePointerEnter();
}

void InteractableItemVisual::OnPointerExit(const PointerEvent& /*event*/) {
    if (owner) owner->HandlePointerExit();
}

void InteractableItemVisual::BindOwner(InteractableItem* item) {
    owner = item;
    // The cached stats may have been found through the previous owner.
    cachedTooltipStats = nullptr;
}

void InteractableItemVisual::SetVisible(bool visible) {
    // canvasGroup is dereferenced below and is null until setup has run.
    SetUp();
    canvasGroup->SetShown(visible);
    Log::Info(
        "[InteractableItemVisual] {0} SetVisible({1}) → alpha={2}, interactable={1}, blocksRaycasts={1}, owner={3}",
        ObjectName(), visible, canvasGroup->alpha, owner ? owner->ObjectName() : "null");
}

void InteractableItemVisual::SetBandageVisible(bool visible) {
    if (!bandage) return Log::Warning("[Bandage] bandage is NULL, cannot set visibility");
    bandage->SetActive(visible);
    Log::Info("[Bandage] Set active = {0}, obj = {1}", visible, bandage->Name());
}

void InteractableItemVisual::HandleHoverEnter() {
    hoverActive = true;
    ApplyOutline();
    ShowTooltip();
}

void InteractableItemVisual::HandleHoverExit() {
    hoverActive = false;
    ApplyOutline();
    HideTooltip();
}

void InteractableItemVisual::SetHighlight(bool on, float radius, float intensity, bool overrideSorting) {
    prompt.reset();
    // Each value falls back separately: with the header's defaults, SetHighlight(true, 3) gives
    // radius 3 and intensity 1.5.
    if (on) prompt = Glow{radius > 0 ? radius : promptGlowRadius, intensity > 0 ? intensity : promptGlowIntensity};
    sortingOverrideEnabled = overrideSorting;
    ApplyOutline();
}

void InteractableItemVisual::SetSortingOverride(bool boosted) {
    if (!overrideCanvas) return;
    // An authored override stays on without a boost. With an authored order of 3 and a boost of
    // 10, the order is 13 while boosted and 3 afterwards.
    overrideCanvas->overrideSorting = boosted || defaultOverrideSorting;
    overrideCanvas->sortingOrder = defaultSortingOrder + (boosted ? hoverSortingOrderBoost : 0);
}

void InteractableItemVisual::ApplyOutline() {
    // Hover outranks the prompt but does not erase it, so a prompted item falls back to its prompt
    // glow when the pointer leaves.
    const Glow glow = hoverActive ? Glow{hoverGlowRadius, hoverGlowIntensity} : prompt.value_or(Glow{});
    const bool glows = glow.radius > 0;
    SetActive(highlightFrame, glows);
    if (runtimeOutlineMaterial) {
        runtimeOutlineMaterial->SetFloat("_OutlineWidth", glow.radius);
        runtimeOutlineMaterial->SetFloat("_GlowIntensity", glow.intensity);
        runtimeOutlineMaterial->SetFloat("_GlowFalloff", glowFalloff);
        // Assigned on every call, since a radius of 0 must bring the recorded material back.
        if (highlightGraphic) highlightGraphic->material = glows ? runtimeOutlineMaterial.get() : defaultMaterial.Get();
    }
    if (sortingOverrideEnabled) {
        SetSortingOverride(hoverActive || glows);
    } else if (!hoverActive) {
        // With the override off, sorting is reset only outside a hover; during one it stays as it
        // was.
        ResetSortingOverride();
    }
}

void InteractableItemVisual::ShowTooltip() {
    CharacterStats* stats = studentTooltip ? ResolveTooltipStats() : nullptr;
    // Without a student tooltip or stats to fill it, the plain root is shown instead.
    if (!stats) return SetActive(tooltipRoot, true);
    studentTooltip->Show(dynamic_cast<InteractableStudent*>(owner.Get()), stats);
}

void InteractableItemVisual::HideTooltip() {
    if (studentTooltip) studentTooltip->Hide();
    // When the root is the tooltip's own object, hiding it is left to studentTooltip->Hide().
    if (!studentTooltip || tooltipRoot != &studentTooltip->Owner()) SetActive(tooltipRoot, false);
}

CharacterStats* InteractableItemVisual::ResolveTooltipStats() {
    if (tooltipStats) return tooltipStats;
    // Only a hit is cached. A failed search is repeated at the next hover, so stats that appear
    // later are still found.
    if (cachedTooltipStats || !autoFindTooltipStats) return cachedTooltipStats;
    if (owner) cachedTooltipStats = StatsNear(owner->Owner());
    if (!cachedTooltipStats) cachedTooltipStats = StatsNear(Owner());
    return cachedTooltipStats;
}

}  // namespace afterhours
