/*
 * Picks one want and shows its icon and text, or hides the sign. It starts listening to the
 * student and the stats on creation, and each change runs the whole choice again. The student must
 * be set by then.
 */
#include "game/night/students/WantSign.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "game/items/CharacterStats.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {

void WantSign::Want::Describe(Fields& fields) {
    fields("icon", icon)("text", text);
}

void WantSign::Describe(Fields& fields) {
    fields("student", student)("sign", sign)("icon", icon)("label", label)("threshold", threshold);
    fields("hungry", hungry)("thirsty", thirsty)("bored", bored);
}

void WantSign::OnCreated() {
    student->OnEffectsChanged.Subscribe(this, &WantSign::Refresh);
    if (CharacterStats* stats = student->Stats()) stats->OnStatsChanged.Subscribe(this, &WantSign::Refresh);
    Refresh();
}

const WantSign::Want* WantSign::MostPressing() const {
    const CharacterStats* stats = student->Stats();
    // The lower of the two decides: hunger 3 and thirst 2 against 3.5 gives thirsty. A tie goes to
    // hunger, and boredom counts only if neither is low.
    if (stats && std::min(stats->Hunger(), stats->Thirst()) <= threshold) {
        return stats->Hunger() <= stats->Thirst() ? &hungry : &thirsty;
    }
    return student->IsBored() ? &bored : nullptr;
}

void WantSign::Refresh() {
    const Want* want = MostPressing();
    SetActive(sign, want != nullptr);
    if (!want) return;
    icon->picture = want->icon;
    SetText(label, want->text);
}

}  // namespace afterhours
