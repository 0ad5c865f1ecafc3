/*
 * Describes a portrait's picture and offsets, and names it after its picture, or after the asset
 * itself when no picture is set.
 */
#include "game/story/CharacterImageData.h"

#include "engine/render/Picture.h"

namespace afterhours {

void CharacterImageData::Describe(Fields& fields) {
    fields("imageQuality", imageQuality)("characterSprite", characterSprite);
    fields("imageOffset", imageOffset)("sizeOffset", sizeOffset);
}

const std::string& CharacterImageData::DisplayName() const {
    return characterSprite ? characterSprite->Name() : Name();
}

}  // namespace afterhours
