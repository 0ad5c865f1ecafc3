#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace afterhours {

class Image;
class InteractableStudent;
class Label;
class Picture;

// Shows the one want that is likeliest to drive a student out of the room, and nothing while the student is content.
class WantSign final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    struct Want {
        void Describe(Fields& fields);

        Ref<Picture> icon;
        std::string text;
    };

    const Want* MostPressing() const;
    void Refresh();

    Ref<InteractableStudent> student;
    Ref<SceneObject> sign;
    Ref<Image> icon;
    Ref<Label> label;
    // Hunger or thirst at or below this is a want. It leaves about two turns before the student may walk out.
    float threshold = 3.5f;
    Want hungry;
    Want thirsty;
    Want bored;
};

}  // namespace afterhours
