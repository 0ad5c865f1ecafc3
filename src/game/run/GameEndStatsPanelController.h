#pragma once

#include "game/run/StatPages.h"

namespace afterhours {

// The run's statistics as a paged panel that can stand in any screen.
class GameEndStatsPanelController final : public Component, public StatPages {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    void RefreshBaseInfo();

    Ref<Label> nicknameText;
    Ref<Label> roommateText;
    Ref<Label> modeText;
    Ref<Label> endingReasonText;
};

}  // namespace afterhours
