#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace afterhours {

class CanvasGroup;
class Image;
class Picture;

// One picture layer of a story graph. It starts hidden, is shown by its key, and never catches the pointer.
class CharacterPortrait final : public Component {
public:
    static constexpr std::string_view NamePrefix = "CharacterImage_";

    // A new layer behind the parent's other children. A landscape picture fills the screen; a figure stands on it.
    static CharacterPortrait& Create(SceneObject& parent, const std::string& key, Picture* picture);

    void Describe(Fields& fields) override;
    void OnCreated() override { SetVisible(false); }

    const std::string& CharacterKey() const { return characterKey.empty() ? ObjectName() : characterKey; }
    void SetVisible(bool visible);
    // Names the key and the object after the picture.
    void ResyncFromSprite();

private:
    std::string characterKey;
    Ref<Image> image;
    Ref<CanvasGroup> canvasGroup;
};

}  // namespace afterhours
