#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace afterhours {

class Canvas;
class CanvasGroup;
class Image;

// A screen canvas that lives and dies with its parent.
Canvas& AddCoverCanvas(ObjectOf parent, std::string name, int sortingOrder);
// A sheet of one colour over the whole canvas, which catches the pointer.
Image& AddCoverImage(ObjectOf canvas, std::string name, Color color);

// Linear, and ends at once without a group or a duration.
Routine FadeCanvasGroup(Ref<CanvasGroup> group, float from, float to, float duration, Clock clock = Clock::Real);

}  // namespace afterhours
