/*
 * Switches an achievement card between its locked and unlocked faces and reads the icon and
 * description from the unlocked one. The parts of both faces stay in the card and Show only
 * changes which are active, so the two readers work whichever face is showing.
 */
#include "game/progress/NewAchievementItemVisual.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace afterhours {
namespace {

template <class T>
T* FoundIn(const SceneObject* object) {
    // Inactive children have to be included, because the unlocked parts are switched off while the
    // card is locked. A null object gives null.
    return object ? object->GetInChildren<T>(Inactive::Include) : nullptr;
}

}  // namespace

void NewAchievementItemVisual::Describe(Fields& fields) {
    fields("detailButton", detailButton)("lockOverlayObject", lockOverlayObject);
    fields("unlockedNameObject", unlockedNameObject)("lockedNameObject", lockedNameObject);
    fields("unlockedDescriptionObject", unlockedDescriptionObject)("lockedDescriptionObject", lockedDescriptionObject);
    fields("unlockedIconObject", unlockedIconObject)("lockedIconObject", lockedIconObject);
}

void NewAchievementItemVisual::Show(bool unlocked) {
    for (SceneObject* part : {unlockedNameObject, unlockedDescriptionObject, unlockedIconObject}) {
        SetActive(part, unlocked);
    }
    for (SceneObject* part : {lockOverlayObject, lockedNameObject, lockedDescriptionObject, lockedIconObject}) {
        SetActive(part, !unlocked);
    }
    // The button is not hidden with either face; it just cannot be pressed while locked.
    if (detailButton) detailButton->interactable = unlocked;
}

Picture* NewAchievementItemVisual::UnlockedIcon() const {
    const Image* image = FoundIn<Image>(unlockedIconObject);
    return image ? image->picture.Get() : nullptr;
}

std::string NewAchievementItemVisual::UnlockedDescription() const {
    const Label* label = FoundIn<Label>(unlockedDescriptionObject);
    return label ? label->text : "";
}

}  // namespace afterhours
