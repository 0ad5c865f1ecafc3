// Test players who go after 蔺渡舟, wherever the seed has put him.

#include "game/night/NightGameManager.h"
#include "game/night/room/InteractableItemVisual.h"
#include "game/night/students/InteractableStudent.h"
#include "playtest/Playtest.h"

namespace afterhours {
namespace {

// Looks through the views, taps him, and stays there.
void HitGluvane(Playtest& player) {
    constexpr int MostViews = 10;
    const auto* pest = NightGameManager::Instance->FindRegisteredStudentByName("蔺渡舟");
    const Target figure = Target::Of(pest->Visual());
    for (int view = 0; view < MostViews; ++view) {
        if (player.Within(1, [&] { return figure.TapPoint().has_value(); })) return player.Tap(figure);
        player.Tap(Target::Named("NextView"));
    }
    throw PlaytestFailure("蔺渡舟 is in no view");
}

const Bot HitBot{"hit-gluvane", HitGluvane};

}  // namespace
}  // namespace afterhours
