#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/progress/GameEndStatId.h"

namespace afterhours {

class GameStatsTracker;
class Label;

// One of the run's statistics in a label. Its whole object is hidden while it has nothing to show.
class GameEndStatSlot final : public Component {
public:
    void Describe(Fields& fields) override;

    GameEndStatId StatId() const { return statId; }
    Label* ValueText() const { return valueText; }
    void Refresh();
    void Refresh(const GameStatsTracker* tracker);

private:
    GameEndStatId statId = GameEndStatId::SessionEndingType;
    Ref<Label> valueText;
    std::string overrideFormat;
    bool hideIfZero = false;
};

}  // namespace afterhours
