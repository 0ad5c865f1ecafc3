#pragma once

#include "game/run/StatPages.h"

namespace afterhours {

// The run's statistics as a paged panel that can stand in any screen. It reads them again each time it is shown, for
// in a running game they go on changing.
class GameEndStatsPanelController final : public Component, public StatPages {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnEnabled() override;

private:
    void RefreshBaseInfo();
    void RefreshAll();

    Ref<Label> nicknameText;
    Ref<Label> roommateText;
    Ref<Label> modeText;
    Ref<Label> endingReasonText;
    bool shownBefore = false;
};

}  // namespace afterhours
