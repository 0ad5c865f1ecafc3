/*
 * Builds canvases and full-size images that cover the screen, each on a new child object, and
 * fades a canvas group through its alpha.
 */
#include "game/shell/Covers.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace afterhours {

Canvas& AddCoverCanvas(ObjectOf parent, std::string name, int sortingOrder) {
    auto& canvas = SceneObject::Create(std::move(name), parent).Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

Image& AddCoverImage(ObjectOf canvas, std::string name, Color color) {
    auto& image = SceneObject::Create(std::move(name), canvas).Add<Image>();
    image.GetTransform().StretchToParent();
    image.color = color;
    return image;
}

Routine FadeCanvasGroup(Ref<CanvasGroup> group, float from, float to, float duration, Clock clock) {
    // Tests the group at each step, as it may go during the fade. The end sets `to` itself, free
    // of rounding.
    const auto step = [group, from, to](float t) {
        if (group) group->alpha = t < 1 ? Lerp(from, to, t) : to;
    };
    return Animate(group ? duration : 0, step, clock);
}

}  // namespace afterhours
