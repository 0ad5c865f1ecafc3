#include "game/story/dialogue/PortraitSlot.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/story/CharacterImageData.h"

namespace afterhours {

void PortraitSlot::Show(const CharacterImageData* imageData) {
    const bool hasPicture = imageData && imageData->characterSprite;
    SetActive(characterImage, hasPicture);
    if (!characterImage || !hasPicture) return;
    characterImage->picture = imageData->characterSprite;
    ApplyImageOffsets(imageData->imageOffset, imageData->sizeOffset);
}

void PortraitSlot::ActivateIfFilled() const {
    if (characterImage && characterImage->picture) SetActive(characterImage, true);
}

void PortraitSlot::CacheOriginalImageTransform() {
    if (original || !characterImage) return;
    const Transform& slot = characterImage->GetTransform();
    original = Placement{slot.anchoredPosition, slot.sizeDelta};
}

void PortraitSlot::ReCacheOriginalImageTransform() {
    original.reset();
    CacheOriginalImageTransform();
}

void PortraitSlot::ResetImageTransform() const {
    if (!characterImage || !original || !original->HasSize()) return;
    characterImage->GetTransform().anchoredPosition = original->position;
    characterImage->GetTransform().sizeDelta = original->size;
}

void PortraitSlot::ApplyImageOffsets(Vec2 positionOffset, Vec2 sizeOffset) {
    if (!characterImage) return;
    CacheOriginalImageTransform();
    Transform& slot = characterImage->GetTransform();
    const Vec2 size = (original->HasSize() ? original->size : slot.sizeDelta) + sizeOffset;
    slot.anchoredPosition = original->position + positionOffset;
    slot.sizeDelta = {std::max(size.x, 1.f), std::max(size.y, 1.f)};
}

}  // namespace afterhours
