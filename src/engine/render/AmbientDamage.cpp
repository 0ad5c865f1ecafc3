#include "engine/render/AmbientDamage.h"

#include <algorithm>
#include <utility>

#include "engine/render/Damage.h"

namespace afterhours {
namespace {

// Steps explained in a row before the next one is looked after all the same: motion that starts wholly inside the
// known parts runs at the ambient rate for at most that long.
constexpr int MostStepsUnlooked = 2;
// Beyond it, what is known is forgotten and learnt again.
constexpr std::size_t MostKnownParts = 8;
// In screen units, for the rounding of shapes that turn or sway.
constexpr float Slack = 0.5f;

Rect Widened(const Rect& rect) {
    return {rect.min - Vec2{Slack, Slack}, rect.size + Vec2{2 * Slack, 2 * Slack}};
}

}  // namespace

bool AmbientDamage::Explains(bool stepped, bool changed, const std::optional<std::vector<Rect>>& parts) {
    if (!changed) {
        for (const Rect& part : std::exchange(unconfirmed, std::nullopt).value_or(std::vector<Rect>{})) Learn(part);
        return false;
    }
    unconfirmed.reset();
    if (!stepped) {
        known.clear();
        return false;
    }
    if (parts && stepsUnlooked < MostStepsUnlooked &&
        std::ranges::all_of(*parts, [&](const Rect& part) { return IsKnown(part); })) {
        ++stepsUnlooked;
        return true;
    }
    stepsUnlooked = 0;
    unconfirmed = parts;
    return false;
}

bool AmbientDamage::IsKnown(const Rect& part) const {
    return std::ranges::any_of(known, [&](const Rect& place) {
        const Rect widened = Widened(place);
        return part.min.x >= widened.min.x && part.min.y >= widened.min.y && part.Max().x <= widened.Max().x &&
               part.Max().y <= widened.Max().y;
    });
}

// A part that meets known ones grows them into one.
void AmbientDamage::Learn(const Rect& part) {
    Rect grown = part;
    for (auto place = known.begin(); place != known.end();) {
        if (Widened(*place).Overlaps(grown)) {
            grown = Union(grown, *place);
            known.erase(place);
            place = known.begin();
        } else {
            ++place;
        }
    }
    if (known.size() == MostKnownParts) known.clear();
    known.push_back(grown);
}

}  // namespace afterhours
