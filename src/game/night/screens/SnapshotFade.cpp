/*
 * Takes a still of the screen when constructed, shows it on a borrowed image above its siblings,
 * lets the caller fade it step by step, and switches the image off when destroyed.
 */
#include "game/night/screens/SnapshotFade.h"

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/ui/Image.h"

namespace afterhours {

SnapshotFade::SnapshotFade(Image& cover, Rect window) : image(&cover), capture(CaptureScreen()) {
    image->picture = capture.get();
    image->uv = window;
    image->color = Color::White;
    image->catchesPointer = true;
    image->Owner().SetActive(true);
    image->Owner().SetAsLastSibling();
}

SnapshotFade::~SnapshotFade() {
    SetActive(image, false);
}

void SnapshotFade::SetProgress(float progress, const Curve& curve, float darkness) {
    // With a darkness of 0.4 the brightness is 1 at progress 0, 0.6 at 0.5 and 1 again at 1.
    const float brightness = 1 - darkness * std::sin(Pi * progress);
    image->color = {brightness, brightness, brightness, 1 - Clamp01(curve.Evaluate(progress))};
}

}  // namespace afterhours
