/*
 * Declares the card that Show flips between two sets of scene objects, one per state. The getters
 * give the detail button and the unlocked face's picture and text; the two pointers may be null,
 * the text then being empty.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace afterhours {

class Button;
class Picture;

// The two faces of an achievement's card, locked and unlocked.
class NewAchievementItemVisual final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(bool unlocked);
    Button* DetailButton() const { return detailButton; }
    Picture* UnlockedIcon() const;
    std::string UnlockedDescription() const;

private:
    Ref<Button> detailButton;
    Ref<SceneObject> lockOverlayObject;
    Ref<SceneObject> unlockedNameObject;
    Ref<SceneObject> lockedNameObject;
    Ref<SceneObject> unlockedDescriptionObject;
    Ref<SceneObject> lockedDescriptionObject;
    Ref<SceneObject> unlockedIconObject;
    Ref<SceneObject> lockedIconObject;
};

}  // namespace afterhours
