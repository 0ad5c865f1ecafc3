/*
 * Makes an image catch the pointer and gives it the alpha threshold, on creation and on each
 * enabling, so a changed threshold needs another Apply.
 */
#include "game/devtools/aids/ImageAlphaHitTest.h"

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"

namespace afterhours {

void ImageAlphaHitTest::Describe(Fields& fields) {
    fields("alphaHitTestMinimumThreshold", alphaHitTestMinimumThreshold)("image", image);
}

void ImageAlphaHitTest::Apply() {
    if (!image) image = Get<Image>();
    if (!image) return;
    image->catchesPointer = true;
    image->alphaHitThreshold = alphaHitTestMinimumThreshold;
}

}  // namespace afterhours
