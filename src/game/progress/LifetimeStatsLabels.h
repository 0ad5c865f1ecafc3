/*
 * Groups references to the text labels for lifetime totals behind two calls: Describe takes the
 * field visitor and Show takes the totals. It derives from no component, so its owner has to make
 * both calls.
 */
#pragma once

#include "engine/core/Object.h"

namespace afterhours {

class Fields;
class Label;
struct LifetimeGameStatsData;

// The ten lines of the achievement hub's statistics page.
class LifetimeStatsLabels {
public:
    void Describe(Fields& fields);
    void Show(const LifetimeGameStatsData& totals);

private:
    Ref<Label> completedGameCountText;
    Ref<Label> failedEndingCountText;
    Ref<Label> fakeEndingCountText;
    Ref<Label> trueEndingCountText;
    Ref<Label> totalMoneyText;
    Ref<Label> totalHungerText;
    Ref<Label> totalThirstText;
    Ref<Label> totalItemsText;
    Ref<Label> totalCaughtStudentsText;
    Ref<Label> totalKnockEventsText;
};

}  // namespace afterhours
