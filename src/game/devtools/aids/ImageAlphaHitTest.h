#pragma once

#include "engine/scene/Component.h"

namespace afterhours {

class Image;

// Lets the pointer through the nearly transparent pixels of an image, so that a figure is hit only where it is drawn.
class ImageAlphaHitTest final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { Apply(); }
    void OnEnabled() override { Apply(); }

    void Apply();

private:
    float alphaHitTestMinimumThreshold = 0.1f;
    Ref<Image> image;  // Left empty, the one beside it.
};

}  // namespace afterhours
