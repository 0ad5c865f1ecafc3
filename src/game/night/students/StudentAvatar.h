/*
 * Pairs a student with a click callback and with looks for hover, selection and placement. Pointer
 * events end in SetGlow or the callback, while SetSelected and SetPlaced both end in SetAlpha.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace afterhours {

class CanvasGroup;
class Image;
class InteractableStudent;

// A student to pick for a field mission. It glows under the pointer and dims while another is picked.
class StudentAvatar : public Component, public ClickHandler, public HoverHandler {
public:
    using ClickCallback = std::function<void(StudentAvatar&)>;

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& /*event*/) override { SetGlow(hoverGlowIntensity); }
    void OnPointerExit(const PointerEvent& /*event*/) override { SetGlow(normalGlowIntensity); }

    void Setup(InteractableStudent* shownStudent, ClickCallback callback = {});
    InteractableStudent* Student() const { return student; }
    void SetGlow(float intensity);
    void SetSelected(bool selected) { SetAlpha(selected ? selectedAlpha : dimmedAlpha); }
    // A placed avatar ignores clicks.
    bool IsPlaced() const { return isPlaced; }
    void SetPlaced(bool placed);
    void SetInteractable(bool interactable);

private:
    void SetAlpha(float alpha);

    // Without one, selection and interactability have no effect, and placement only stops the
    // clicks.
    Ref<CanvasGroup> canvasGroup;
    // Setup looks for one among the children when none is set.
    Ref<Image> highlightImage;
    // Setup only copies it; the glow is set on the copy.
    Ref<Material> edgeHighlightMaterial;
    float hoverGlowIntensity = 4;
    float normalGlowIntensity = 0;
    float selectedAlpha = 1;
    float dimmedAlpha = 0.4f;

    Ref<InteractableStudent> student;
    ClickCallback onClick;
    // Owned here, while Setup hands highlightImage a pointer to it. It is null until then, and
    // SetGlow does nothing.
    std::unique_ptr<Material> glow;
    bool isPlaced = false;
};

}  // namespace afterhours
