/*
 * Builds a picture layer and switches it by opacity, so a hidden portrait keeps its object and its
 * place among its siblings.
 */
#include "game/story/CharacterPortrait.h"

#include "engine/core/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace afterhours {
namespace {

// A figure's sheet, placed so that the dialogue box hides only its feet.
constexpr Vec2 FigureSize{520, 780};
constexpr Vec2 FigurePosition{0, 10};

void Place(Transform& layer, const Picture* picture) {
    // Only a picture wider than it is high fills the parent: 1920 by 1080 stretches, while 600 by
    // 900 or a square gets the figure's size. No picture also stretches.
    if (!picture || picture->Size().x > picture->Size().y) return layer.StretchToParent();
    layer.sizeDelta = FigureSize;
    layer.anchoredPosition = FigurePosition;
}

}  // namespace

CharacterPortrait& CharacterPortrait::Create(SceneObject& parent, const std::string& key, Picture* picture) {
    SceneObject& layer = SceneObject::Create(std::string(NamePrefix) + key, parent);
    // The first sibling is drawn first and so lies behind the others.
    layer.SetAsFirstSibling();
    Place(layer.GetTransform(), picture);
    // Added before the portrait, whose SetVisible looks for it.
    layer.Add<CanvasGroup>();
    auto& image = layer.Add<Image>();
    image.picture = picture;
    image.keepAspect = true;
    auto& portrait = layer.Add<CharacterPortrait>();
    portrait.characterKey = key;
    portrait.image = &image;
    return portrait;
}

void CharacterPortrait::Describe(Fields& fields) {
    fields("characterKey", characterKey)("image", image)("canvasGroup", canvasGroup);
}

void CharacterPortrait::SetVisible(bool visible) {
    if (!canvasGroup) canvasGroup = Get<CanvasGroup>();
    if (!canvasGroup) return;
    canvasGroup->alpha = visible ? 1 : 0;
    // Set on every call, so that even a visible portrait lets clicks through.
    canvasGroup->interactable = false;
    canvasGroup->blocksPointer = false;
}

void CharacterPortrait::ResyncFromSprite() {
    if (!image || !image->picture) return;
    characterKey = image->picture->Name();
    Owner().SetName(std::string(NamePrefix) + characterKey);
}

}  // namespace afterhours
