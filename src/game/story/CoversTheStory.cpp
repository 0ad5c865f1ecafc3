#include "game/story/CoversTheStory.h"

#include <algorithm>
#include <vector>

#include "engine/core/Service.h"

namespace afterhours {
namespace {

// A cover leaves this list as it is next asked about, once it is hidden or gone.
struct ShownCovers {
    std::vector<Ref<CoversTheStory>> covers;
};

bool IsInSight() {
    return !IsStoryCovered();
}

}  // namespace

void CoversTheStory::OnEnabled() {
    auto& covers = Service<ShownCovers>().covers;
    if (std::ranges::find(covers, this, &Ref<CoversTheStory>::Get) == covers.end()) covers.emplace_back(this);
}

bool IsStoryCovered() {
    auto& covers = Service<ShownCovers>().covers;
    std::erase_if(covers, [](const Ref<CoversTheStory>& cover) { return !cover || !cover->IsActiveAndEnabled(); });
    return !covers.empty();
}

Routine WaitInSight(float seconds, Clock clock) {
    do {
        co_await Until(IsInSight);
        co_await SecondsOrUntil(seconds, IsStoryCovered, clock);
    } while (IsStoryCovered());
}

}  // namespace afterhours
