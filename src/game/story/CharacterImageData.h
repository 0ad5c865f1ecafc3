#pragma once

#include <string>

#include "engine/scene/Asset.h"

namespace afterhours {

class Picture;

enum class ImageQuality { Original, LowQuality };

// A picture for a dialogue box's portrait slot, and how it moves and resizes that slot.
class CharacterImageData final : public DataAsset {
public:
    void Describe(Fields& fields) override;

    const std::string& DisplayName() const;

    ImageQuality imageQuality = ImageQuality::Original;
    Ref<Picture> characterSprite;
    Vec2 imageOffset;
    Vec2 sizeOffset;
};

}  // namespace afterhours
