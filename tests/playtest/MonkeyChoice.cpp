#include "playtest/MonkeyChoice.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Survey.h"

namespace afterhours {
namespace {

struct Liking {
    std::vector<std::string_view> pathEndings;
    float fooling;
    float earnest;
};

// The first row that fits holds. Whatever is not listed weighs 1.
const Liking Likings[] = {
    // Out of the game that is being played.
    {{"/ReturnToMenu"}, 0.004f, 0},
    {{"/LeaveToMenu", "/Options/ToMenu", "/BackToBaseGame", "/ToSecondGame"}, 0.1f, 0},
    {{"/ConfirmReturn/Panel/Buttons/Confirm", "/Load"}, 1, 0},
    // Beside it.
    {{"/Settings", "/OpenSettings", "/MatchSettings", "/OpenAchievements", "/ShowHistory"}, 0.1f, 0},
    {{"/Save", "/OpenSaves", "/Bag"}, 0.4f, 0},
    // On with it.
    {{"/Door", "/DoorHint", "/ConfirmHide"}, 1, 30},
    {{"/Continue", "/Start", "/StartStory", "/ConfirmNickname", "/ToMainMenu", "/Ending/ToMenu"}, 4, 60},
    {{"/Back", "/Cancel", "/Close", "/CloseBag", "/CloseSaves", "/CloseSettings", "/CloseShop", "/CloseHub"}, 2, 60},
};

float WeightOf(const SceneObject& widget, Mood mood) {
    const std::string path = widget.tag.empty() ? widget.Path() : "/" + widget.tag;
    if (path == "/Choice") return mood == Mood::Earnest ? 60 : 4;
    for (const Liking& liking : Likings) {
        if (std::ranges::any_of(liking.pathEndings, [&](auto ending) { return path.ends_with(ending); })) {
            return mood == Mood::Earnest ? liking.earnest : liking.fooling;
        }
    }
    return 1;
}

// One part that catches the pointer for each widget, whether or not something lies above it.
std::vector<SceneObject*> Catchers() {
    std::vector<SceneObject*> catchers;
    std::vector<SceneObject*> widgets;
    for (const Canvas* canvas : Canvas::BackToFront()) {
        WalkCanvas(*canvas, Sense::Touch, [&](Graphic& graphic, const Placement&) {
            SceneObject* widget = Survey::TapReceiverOf(&graphic.Owner());
            if (!widget || std::ranges::count(widgets, widget) > 0) return;
            widgets.push_back(widget);
            catchers.push_back(&graphic.Owner());
        });
    }
    return catchers;
}

}  // namespace

// Finding a free point is dear, so the widgets are put in a weighted random order and tried until one has such a point.
// Doing nothing takes part too, or a rare choice would be certain wherever it is the only one.
std::optional<Vec2> MonkeyChoice::Pick(Mood mood) {
    const auto drawRank = [&](float weight) { return -std::log(1 - random.Value()) / weight; };
    const float rankOfNothing = drawRank(0.5f);
    std::vector<std::pair<float, SceneObject*>> ranked;
    for (SceneObject* catcher : Catchers()) {
        const float weight = WeightOf(*Survey::TapReceiverOf(catcher), mood);
        if (weight == 0) continue;
        if (const float rank = drawRank(weight); rank < rankOfNothing) ranked.emplace_back(rank, catcher);
    }
    std::ranges::stable_sort(ranked, {}, &std::pair<float, SceneObject*>::first);
    for (const auto& [rank, catcher] : ranked) {
        if (const auto point = Survey::FindTapPoint(*catcher)) return point;
    }
    return std::nullopt;
}

}  // namespace afterhours
