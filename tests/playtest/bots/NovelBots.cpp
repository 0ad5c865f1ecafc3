#include "game/novel/UIManager.h"
#include "playtest/Playtest.h"

namespace afterhours {
namespace {

// Reads on through title cards and videos, until a choice, the match or an ending.
void ReadNovel(Playtest& player) {
    constexpr float LongestStretch = 900;
    const auto state = [] { return UIManager::Instance->GetCurrentState(); };
    const Target next = Target::Tagged("Continue");
    const Target choice = Target::Tagged("Choice");
    player.Await("the story", [&] { return state() == UIManager::UIState::InGame; });
    const auto isHeldUp = [&] {
        player.TryTap(next);
        return choice.TapPoint() || state() != UIManager::UIState::InGame;
    };
    player.Await("a choice, the match or an ending", isHeldUp, LongestStretch);
}

const Bot Reader("read-novel", ReadNovel);

}  // namespace
}  // namespace afterhours
