#pragma once

#include <memory>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace afterhours {

class Image;
class Picture;

// Hides a change of view: it lays a picture of the screen as it is now over the screen, for as long as it exists.
class SnapshotFade {
public:
    // `window` is the part of the screen that the image covers, from 0 to 1.
    explicit SnapshotFade(Image& cover, Rect window = {{0, 0}, {1, 1}});
    SnapshotFade(const SnapshotFade&) = delete;
    SnapshotFade& operator=(const SnapshotFade&) = delete;
    ~SnapshotFade();

    // The picture darkens by `darkness` half way through.
    void SetProgress(float progress, const Curve& curve, float darkness);

private:
    Ref<Image> image;
    std::unique_ptr<Picture> capture;
};

}  // namespace afterhours
