#pragma once

#include <memory>

#include "engine/platform/Display.h"

namespace afterhours {

// Shows parts of the back buffer and leaves it as it is, so that the next frame can be drawn over the last. That is
// worth having where every pixel is paid for by the processor: with Mesa's software renderer on X11.
class PartialPresenter {
public:
    // For the current context; none if its driver or window system cannot do this.
    static std::unique_ptr<PartialPresenter> Find();

    void Show(const PixelRect& part) const;

private:
    using CopyFunction = void(void* display, unsigned long drawable, int x, int y, int width, int height);

    std::shared_ptr<void> library;
    CopyFunction* copy = nullptr;
    void* display = nullptr;
    unsigned long drawable = 0;
};

}  // namespace afterhours
