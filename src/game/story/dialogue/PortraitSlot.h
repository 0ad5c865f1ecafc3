#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace afterhours {

class CharacterImageData;
class Image;

// A dialogue box's own portrait. Offsets count from the placement that was first seen, never from the last speaker's.
class PortraitSlot {
public:
    // Hides the slot if there is no picture.
    void Show(const CharacterImageData* imageData);
    void ActivateIfFilled() const;

    void CacheOriginalImageTransform();
    void ReCacheOriginalImageTransform();
    void ResetImageTransform() const;
    void ApplyImageOffsets(Vec2 positionOffset, Vec2 sizeOffset);

    Ref<Image> characterImage;

private:
    struct Placement {
        Vec2 position;
        Vec2 size;

        bool HasSize() const { return size.x > 0 && size.y > 0; }
    };

    std::optional<Placement> original;
};

}  // namespace afterhours
