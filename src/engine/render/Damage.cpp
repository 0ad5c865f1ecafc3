/*
 * Compares two frames shape by shape to find where the screen differs. DamageBetween walks both
 * lists from the back of the picture to its front, each through a Remainder, and steps over pairs
 * that look alike. The rest goes into DamagedParts, which joins rectangles so that few remain.
 * SharedBottom uses the same comparison but stops at the first difference.
 */
#include "engine/render/Damage.h"

#include <algorithm>

#include "engine/render/Polygon.h"

namespace afterhours {
namespace {

constexpr std::size_t MostDamagedParts = 8;
constexpr std::size_t LongestInsertion = 128;
constexpr float LargestDamage = 0.7f * ScreenSize.x * ScreenSize.y;
// Drawing this many square units for nothing is cheaper than drawing one more part.
constexpr float CostOfAPart = 100 * 100;

float AreaOf(const Rect& rect) {
    return rect.size.x * rect.size.y;
}

// The shapes of a frame that are still to be compared.
struct Remainder {
    std::size_t Count() const { return frame.shapes.size() - next; }
    const DrawList::Shape& At(std::size_t ahead) const { return frame.shapes[next + ahead]; }

    const DrawList::Contents& frame;
    std::size_t next = 0;
};

bool LookAlike(const Remainder& one, std::size_t ahead, const Remainder& other) {
    const DrawList::Shape& first = one.At(ahead);
    const DrawList::Shape& second = other.At(0);
    if (first.surface != second.surface || first.color != second.color) return false;
    // Past this line both shapes have an effect or neither has, so the next line may index both
    // lists. Effects are compared by value because an index means something only within its own
    // frame.
    if (first.texelsPerPixel != second.texelsPerPixel || (first.effect < 0) != (second.effect < 0)) return false;
    if (first.effect >= 0 && one.frame.effects[first.effect] != other.frame.effects[second.effect]) return false;
    return std::ranges::equal(one.frame.VerticesOf(first), other.frame.VerticesOf(second));
}

// How many shapes at the front of the longer remainder the shorter one lacks; 0 if they do not simply go on alike.
std::size_t InsertionLength(const Remainder& longer, const Remainder& shorter) {
    // The longer one must come first, or this unsigned difference wraps around.
    const std::size_t surplus = longer.Count() - shorter.Count();
    if (shorter.Count() == 0) return surplus;
    // Starts at 1 because the caller has found the fronts to differ. With B, C, D against C, D the
    // surplus is 1, and C matches at length 1.
    for (std::size_t length = 1; length <= std::min(surplus, LongestInsertion); ++length) {
        if (LookAlike(longer, length, shorter)) return length;
    }
    // For longer runs, one guess is tried: that the whole surplus sits here and the rest pairs off
    // evenly.
    return surplus > LongestInsertion && LookAlike(longer, surplus, shorter) ? surplus : 0;
}

class DamagedParts {
public:
    void Take(Remainder& shapes, std::size_t count) {
        for (; count > 0; --count, ++shapes.next)
            Add(BoundsOf(shapes.frame.VerticesOf(shapes.At(0)), &Vertex::position));
    }

    bool IsTooLarge() const {
        float area = 0;
        for (const Rect& part : parts) area += AreaOf(part);
        return area > LargestDamage;
    }

    std::vector<Rect> parts;

private:
    void Add(const Rect& rect) {
        // Two 100 by 100 squares with a gap of 50 waste 25000 - 20000 = 5000 and are joined; with
        // a gap of 200 they waste 20000 and stay apart while there is room. Overlap can make it
        // negative.
        const auto waste = [&](const Rect& part) { return AreaOf(Union(part, rect)) - AreaOf(part) - AreaOf(rect); };
        const auto nearest = std::ranges::min_element(parts, {}, waste);
        if (parts.empty() || (waste(*nearest) > CostOfAPart && parts.size() < MostDamagedParts)) {
            return parts.push_back(rect);
        }
        const Rect joined = Union(*nearest, rect);
        parts.erase(nearest);
        // The joined rectangle may now be close to another part, so it is added afresh. Each round
        // removes a part, so this ends.
        Add(joined);
    }
};

}  // namespace

Rect Union(const Rect& one, const Rect& other) {
    const Vec2 min{std::min(one.min.x, other.min.x), std::min(one.min.y, other.min.y)};
    const Vec2 max{std::max(one.Max().x, other.Max().x), std::max(one.Max().y, other.Max().y)};
    return {min, max - min};
}

std::size_t SharedBottom(const DrawList::Contents& before, const DrawList::Contents& after) {
    Remainder old{before}, fresh{after};
    while (old.Count() > 0 && fresh.Count() > 0 && LookAlike(old, 0, fresh)) {
        ++old.next;
        ++fresh.next;
    }
    return fresh.next;
}

// Pairs off the shapes that both frames have in the same order. Whatever is left over, on either side, is damage.
std::optional<std::vector<Rect>> DamageBetween(const DrawList::Contents& before, const DrawList::Contents& after) {
    if (!before.postPasses.empty() || !after.postPasses.empty()) return std::nullopt;
    if (before.background != after.background || before.pixelsPerScreenUnit != after.pixelsPerScreenUnit) {
        return std::nullopt;
    }
    DamagedParts damage;
    for (Remainder old{before}, fresh{after}; old.Count() + fresh.Count() > 0;) {
        Remainder& longer = old.Count() > fresh.Count() ? old : fresh;
        Remainder& shorter = old.Count() > fresh.Count() ? fresh : old;
        if (shorter.Count() > 0 && LookAlike(longer, 0, shorter)) {
            ++longer.next;
            ++shorter.next;
            continue;
        }
        const std::size_t inserted = InsertionLength(longer, shorter);
        // Without an insertion, one shape is taken from each side, as when a shape changed its
        // colour: both its old and its new place are damage. Taking at least one keeps the loop
        // moving.
        damage.Take(longer, std::max<std::size_t>(inserted, 1));
        if (inserted == 0) damage.Take(shorter, 1);
        if (damage.IsTooLarge()) return std::nullopt;
    }
    return damage.parts;
}

}  // namespace afterhours
