#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace afterhours {

class CastMember;
class Label;

enum class Face { Neutral, Happy, Upset, Surprised, Angry, Sad, Smug };

// Puts a character's drawing into the Image beside it, so that one template serves the whole cast.
class StudentFigure : public Component {
public:
    enum class Style {
        Full,
        Head,
        // The full figure, whose face shows how the student is doing.
        Moody,
    };

    void Describe(Fields& fields) override;
    void OnCreated() override;

    // A drawing that lacks the face makes the nearest one it has.
    void SetFace(Face face);

private:
    void ShowMood();
    bool ShowVariant(const std::string& suffix);

    Ref<CastMember> student;
    Style style = Style::Full;
    Ref<Label> nameLabel;
};

}  // namespace afterhours
