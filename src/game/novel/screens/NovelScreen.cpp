/*
 * Tints an image by whether there is a picture for it, and tolerates a null image.
 */
#include "game/novel/screens/NovelScreen.h"

#include "engine/ui/Image.h"

namespace afterhours {

void NovelScreen::ShowOrGreyOut(Image* image, Picture* picture) {
    if (!image) return;
    if (picture) image->picture = picture;
    image->color = picture ? Color::White : Color::Gray;
}

}  // namespace afterhours
