/*
 * Holds the authored look of a room item next to the state that changes while the game runs. The
 * fields from highlightFrame to bandage, like icon and label, are filled through Describe; those
 * from owner on are set by code. BindOwner has to come before pointer events can have an effect,
 * as they are dropped while owner is null.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace afterhours {

class Canvas;
class CanvasGroup;
class CharacterStats;
class Graphic;
class Image;
class InteractableItem;
class Label;
class Material;
class StudentTooltip;

// The visible part of a room object: it hands the pointer to its owner and draws the glow, the tooltip and the bandage.
class InteractableItemVisual : public Component, public ClickHandler, public HoverHandler {
public:
    InteractableItemVisual();
    ~InteractableItemVisual() override;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void BindOwner(InteractableItem* item);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetVisible(bool visible);
    void SetBandageVisible(bool visible);

    void HandleHoverEnter();
    void HandleHoverExit();
    void HideTooltip();
    // The glow that invites a click. A radius or intensity of 0 takes the authored one.
    void SetHighlight(bool on, float radius = 0, float intensity = 0, bool overrideSorting = true);
    // Works from the recorded defaults, so repeated calls do not add up.
    void SetSortingOverride(bool boosted);
    void ResetSortingOverride() { SetSortingOverride(false); }

    Ref<Image> icon;
    Ref<Label> label;

private:
    // A radius of 0 means no glow, whatever the intensity.
    struct Glow {
        float radius = 0;
        float intensity = 0;
    };

    void SetUp();
    void ApplyOutline();
    void ShowTooltip();
    CharacterStats* ResolveTooltipStats();

    Ref<SceneObject> highlightFrame;
    Ref<Graphic> outlineTarget;
    Ref<Material> outlineMaterial;
    // Added to the canvas's authored order for hover and prompt alike.
    int hoverSortingOrderBoost = 10;
    float promptGlowRadius = 2;
    float promptGlowIntensity = 1.5f;
    float hoverGlowRadius = 4;
    float hoverGlowIntensity = 2.5f;
    float glowFalloff = 1;
    Ref<StudentTooltip> studentTooltip;
    Ref<SceneObject> tooltipRoot;
    // If set, it is used without any search.
    Ref<CharacterStats> tooltipStats;
    bool autoFindTooltipStats = true;
    bool hideTooltipOnAwake = true;
    Ref<SceneObject> bandage;

    Ref<InteractableItem> owner;
    Ref<CanvasGroup> canvasGroup;
    Ref<Graphic> highlightGraphic;
    Ref<Material> defaultMaterial;
    // Owned here, while highlightGraphic only borrows it as long as the glow is on.
    std::unique_ptr<Material> runtimeOutlineMaterial;
    Ref<Canvas> overrideCanvas;
    int defaultSortingOrder = 0;
    bool defaultOverrideSorting = false;
    Ref<CharacterStats> cachedTooltipStats;
    // Empty when no prompt is wanted; it survives a hover.
    std::optional<Glow> prompt;
    bool hoverActive = false;
    // Taken from the latest SetHighlight call, even one that turns the glow off.
    bool sortingOverrideEnabled = true;
};

}  // namespace afterhours
