/*
 * Turns drags, wheel steps and asked-for positions into moves of the content's anchoredPosition.
 * MeasureTravel reads offset and range afresh each time, so no scroll position is stored that
 * could disagree with the layout. The input handlers move the content through ScrollBy, which
 * holds it within its edges. OnLateUpdate then replays a wanted position, glides and places the
 * thumb, in that order, so that the thumb shows where the content ended up.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace afterhours {
namespace {

constexpr float UnitsPerWheelUnit = 1000;
constexpr float SpeedLeftAfterSecond = 0.05f;
constexpr float SlowestGlide = 10;
constexpr float SmallestThumb = 0.1f;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", content)("thumb", thumb)("horizontal", horizontal)("vertical", vertical)("inertia", inertia);
}

void ScrollView::OnLateUpdate() {
    // Without content, a wanted position stays stored until there is some.
    if (!content) return;
    // Once more, in case the content was filled or shown after the position was asked for.
    if (const auto wanted = std::exchange(wantedPosition, std::nullopt)) ApplyPosition(wanted->first, wanted->second);
    Glide();
    PlaceThumb();
}

void ScrollView::OnDisabled() {
    draggedBy.reset();
    velocity = {};
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) {
    velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (draggedBy) return;
    draggedBy = event.pointerId;
    // The whole track counts, so a press beside the thumb drags it too.
    dragsThumb = thumb && event.pressHit && event.pressHit->IsWithin(thumb->Parent());
    velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content || draggedBy != event.pointerId) return;
    const Transform& view = *content->Parent();
    const Vec2 movement = ScreenToLocal(view, event.position) - ScreenToLocal(view, event.position - event.delta);
    if (dragsThumb && thumb) {
        const Travel travel = MeasureTravel();
        // The thumb's free way stands for the content's whole range, and down on the bar is up for
        // the content. With a track of 300, a share of 0.25 and a range of 900, the thumb has 225
        // to go, so 10 down moves the content 40 up.
        const float freeTrack = thumb->Parent()->Size().y * (1 - ThumbShare(travel));
        ScrollBy({0, -movement.y * travel.range.y / std::max(freeTrack, 1.f)});
    } else {
        ScrollBy(movement);
        draggedThisFrame += movement;
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (draggedBy == event.pointerId) draggedBy.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!content) return;
    velocity = {};
    const float distance = event.wheel * UnitsPerWheelUnit;
    ScrollBy(vertical ? Vec2{0, -distance} : Vec2{distance, 0});
}

float ScrollView::Position(Axis axis) const {
    const Travel travel = content ? MeasureTravel() : Travel{};
    const float fraction = InverseLerp(0, Along(travel.range, axis), Along(travel.offset, axis));
    return axis == Axis::X ? fraction : 1 - fraction;
}

void ScrollView::SetPosition(Axis axis, float position) {
    wantedPosition = {axis, position};
    if (content) ApplyPosition(axis, position);
}

void ScrollView::ApplyPosition(Axis axis, float position) {
    // The travel is measured from the content's size, which must first take in its latest changes.
    RebuildLayout(content);
    velocity = {};
    const Travel travel = MeasureTravel();
    // ScrollBy takes a movement, not a target. With a vertical range of 200, an offset of 50 and
    // position 0.25, the content goes 150 - 50 = 100 up.
    ScrollBy(axis == Axis::X ? Vec2{travel.offset.x - travel.range.x * position, 0}
                             : Vec2{0, travel.range.y * (1 - position) - travel.offset.y});
}

ScrollView::Travel ScrollView::MeasureTravel() const {
    const Rect view = content->Parent()->LocalRect();
    const Rect bounds = content->LocalToParent(view).Bounds(content->RectIn(view));
    return {{view.min.x - bounds.min.x, bounds.Max().y - view.Max().y},
            {std::max(bounds.size.x - view.size.x, 0.f), std::max(bounds.size.y - view.size.y, 0.f)}};
}

// Moves the content as far as its edges allow. With no movement it draws back content that has shrunk.
void ScrollView::ScrollBy(Vec2 movement) {
    const auto [offset, range] = MeasureTravel();
    // The x offset grows as the content moves left, the y offset as it moves up, hence the
    // opposite signs. At offset.x 20, a movement of 30 to the right is cut to 20.
    const Vec2 allowed{horizontal ? offset.x - Clamp(offset.x - movement.x, 0.f, range.x) : 0,
                       vertical ? Clamp(offset.y + movement.y, 0.f, range.y) - offset.y : 0};
    // Rounding errors would otherwise keep the picture from ever coming to rest.
    if (allowed.Length() > 0.01f) content->anchoredPosition += allowed;
}

void ScrollView::Glide() {
    const float seconds = Time::Delta(Clock::Real);
    const Vec2 dragged = std::exchange(draggedThisFrame, {});
    if (draggedBy) {
        // At 60 frames a second, each frame goes a quarter of the way to the pointer's current
        // speed, so one jerky frame does not alone decide the glide.
        if (inertia && seconds > 0) velocity = Lerp(velocity, dragged / seconds, seconds * 15);
        return;
    }
    velocity = velocity.Length() < SlowestGlide ? Vec2{} : velocity * std::pow(SpeedLeftAfterSecond, seconds);
    ScrollBy(velocity * seconds);
}

float ScrollView::ThumbShare(const Travel& travel) const {
    const float view = content->Parent()->Size().y;
    return std::max(view / (view + travel.range.y), SmallestThumb);
}

void ScrollView::PlaceThumb() const {
    if (!thumb) return;
    const Travel travel = MeasureTravel();
    const bool overflows = travel.range.y >= 1;
    SetActive(thumb->Parent(), overflows);
    if (!overflows) return;
    const float share = ThumbShare(travel);
    // Anchors count from the bottom, the offset from the top. With a share of 0.25 and an offset
    // of 300 in a range of 900, the thumb spans 0.5 to 0.75.
    thumb->anchorMin.y = (1 - share) * (1 - Clamp01(travel.offset.y / travel.range.y));
    thumb->anchorMax.y = thumb->anchorMin.y + share;
}

}  // namespace afterhours
