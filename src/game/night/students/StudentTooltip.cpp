/*
 * Keeps a card in step with the student and stats it was last given. Watch swaps the pair and
 * moves the event subscriptions with it; from then on a change in either calls Refresh, which
 * redraws everything from current values instead of patching what changed. Hide lets go of both,
 * so a hidden card gets no more calls.
 */
#include "game/night/students/StudentTooltip.h"

#include "engine/core/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/items/CharacterStats.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {

void StudentTooltip::Describe(Fields& fields) {
    fields("warningThreshold", warningThreshold)("dangerThreshold", dangerThreshold);
    fields("normalTextColor", normalTextColor)("warningTextColor", warningTextColor);
    fields("dangerTextColor", dangerTextColor);
    fields("hungerSlider", hungerSlider)("thirstSlider", thirstSlider);
    fields("hungerText", hungerText)("thirstText", thirstText);
    fields("statusContainer", statusContainer)("boredPrefab", boredPrefab)("fatiguePrefab", fatiguePrefab);
}

void StudentTooltip::Show(InteractableStudent* shownStudent, CharacterStats* shownStats) {
    Watch(shownStudent, shownStats);
    Owner().SetActive(true);
    Refresh();
}

void StudentTooltip::Hide() {
    Watch(nullptr, nullptr);
    // Watch has just cleared the student, so this only empties the container.
    RebuildBadges();
    Owner().SetActive(false);
}

void StudentTooltip::Watch(InteractableStudent* newStudent, CharacterStats* newStats) {
    // The old pair is unsubscribed before the pointers are overwritten, as afterwards it could no
    // longer be reached and would go on calling Refresh. Showing the same student twice therefore
    // leaves one subscription.
    if (student) student->OnEffectsChanged.Unsubscribe(this);
    if (stats) stats->OnStatsChanged.Unsubscribe(this);
    student = newStudent;
    stats = newStats;
    if (student) student->OnEffectsChanged.Subscribe(this, &StudentTooltip::Refresh);
    if (stats) stats->OnStatsChanged.Subscribe(this, &StudentTooltip::Refresh);
}

void StudentTooltip::Refresh() {
    // Without stats the bars and numbers keep what they last showed.
    if (stats) {
        UpdateBar(hungerSlider, hungerText, stats->Hunger(), stats->MaxHunger());
        UpdateBar(thirstSlider, thirstText, stats->Thirst(), stats->MaxThirst());
    }
    RebuildBadges();
}

void StudentTooltip::UpdateBar(Slider* slider, Label* number, float value, float max) const {
    if (slider) {
        slider->SetRange(0, max);
        slider->SetValue(value);
    }
    if (!number) return;
    // A max of 0 counts as empty and avoids the division.
    const float ratio = max > 0 ? value / max : 0;
    number->text = Format("{0:F1} / {1:F1}", value, max);
    // Danger is tested first, since a ratio that low passes the warning test too. With the default
    // thresholds 40 of 100 gives 0.4, a warning, while exactly 0.25 is already danger.
    number->color = ratio <= dangerThreshold    ? dangerTextColor
                    : ratio <= warningThreshold ? warningTextColor
                                                : normalTextColor;
}

void StudentTooltip::RebuildBadges() {
    if (!statusContainer) return;
    // Old badges go before the student is checked, so that a card without a student ends up with
    // none.
    statusContainer->DestroyChildren();
    if (!student) return;
    if (student->IsBored()) Instantiate(boredPrefab, statusContainer);

    const int stacks = student->FatigueStacks();
    if (stacks == 0 || !fatiguePrefab) return;
    Label* label = Instantiate(fatiguePrefab, statusContainer)->GetInChildren<Label>(Inactive::Include);
    // The first stack is the bare word and each further one adds a plus: 3 stacks read "疲惫++".
    if (label) label->text = "疲惫" + std::string(stacks - 1, '+');
}

}  // namespace afterhours
