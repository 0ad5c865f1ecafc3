#pragma once

#include "engine/core/Event.h"

namespace afterhours {

// A mini-game that runs without the host, and only tells whether it was won.
class IMiniGame {
public:
    virtual Event<bool>& OnGameComplete() = 0;
    virtual void StartGame() = 0;
    virtual void EndGame() = 0;
    virtual bool IsGameRunning() const = 0;

protected:
    ~IMiniGame() = default;
};

}  // namespace afterhours
