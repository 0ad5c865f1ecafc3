/*
 * Picks the picture that shows a character with a given face, falling back to plainer faces until
 * one is found. OnCreated sets the first picture according to the style, and for Moody figures
 * also subscribes ShowMood to the student's events. From then on those events lead through MoodOf
 * and SetFace to ShowVariant, which changes the Image.
 */
#include "game/cast/StudentFigure.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cast/CastMember.h"
#include "game/items/CharacterStats.h"

namespace afterhours {
namespace {

// Hunger or thirst at or below this shows in the face, and so does affection from here on.
constexpr float Wanting = 3.5f;
constexpr float Fond = 80;

// The order is a ranking: need beats boredom, and boredom beats affection. With hunger 8, thirst 3
// and affection 90 the face is Sad, since the lower of the two stats is what counts. A student
// without stats skips the first test.
Face MoodOf(const CastMember& student) {
    const CharacterStats* stats = student.Stats();
    if (stats && std::min(stats->Hunger(), stats->Thirst()) <= Wanting) return Face::Sad;
    if (student.IsBored()) return Face::Upset;
    return student.Affection() >= Fond ? Face::Happy : Face::Neutral;
}

// One of the faces that every drawing has.
Face Plainer(Face face) {
    if (face == Face::Angry || face == Face::Sad) return Face::Upset;
    return face == Face::Smug ? Face::Happy : Face::Neutral;
}

}  // namespace

void StudentFigure::Describe(Fields& fields) {
    fields("student", student)("style", style)("nameLabel", nameLabel);
}

void StudentFigure::OnCreated() {
    if (nameLabel && student) nameLabel->text = student->itemName;
    // Without a head picture, a Head figure goes on to the neutral full drawing.
    if (style == Style::Head && ShowVariant("@head")) return;
    SetFace(Face::Neutral);
    if (style != Style::Moody || !student) return;
    student->OnEffectsChanged.Subscribe(this, &StudentFigure::ShowMood);
    if (CharacterStats* stats = student->Stats()) stats->OnStatsChanged.Subscribe(this, &StudentFigure::ShowMood);
}

// Subscribed only after OnCreated has found a student, which is why it is dereferenced here
// without a test.
void StudentFigure::ShowMood() {
    SetFace(MoodOf(*student));
}

void StudentFigure::SetFace(Face face) {
    if (face == Face::Neutral) {
        ShowVariant("");
    } else if (!ShowVariant("@" + ToLower(EnumName(face)))) {
        // Each retry is a step closer to Neutral, where the recursion ends: Angry tries Upset and
        // then Neutral, Smug tries Happy and then Neutral.
        SetFace(Plainer(face));
    }
}

// On failure the Image keeps its old picture, so SetFace can try one name after another without
// blanking the figure.
bool StudentFigure::ShowVariant(const std::string& suffix) {
    if (!student || !student->Drawing()) return false;
    Picture* picture = Assets::Find<Picture>(student->Drawing()->Name() + suffix);
    if (picture) Owner().GetOrAdd<Image>().picture = picture;
    return picture != nullptr;
}

}  // namespace afterhours
