/*
 * Feeds the frame's input events to one Pointer per mouse or finger, all kept in a shared table by
 * id. Pointers are created by their first event, and fingers are removed on release. The table
 * also times presses, so that quick ones form a run with a common start.
 */
#include "engine/ui/Pointers.h"

#include <limits>
#include <map>

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Pointer.h"

namespace afterhours {
namespace {

// A pointer that stands still looks this seldom for what has moved under it, so that idle frames walk no trees.
constexpr int FramesBetweenLooks = 8;

struct PointerTable {
    std::map<int, Pointer> byId;
    Event<SceneObject*> onPress;
    // Infinitely long ago, so that the first press begins a run of its own.
    float lastPress = -std::numeric_limits<float>::infinity();
    float runStart = -std::numeric_limits<float>::infinity();
};

void Remove(int id) {
    // Taken out of the table first, so that handlers called by Leave no longer find it there.
    if (auto entry = Service<PointerTable>().byId.extract(id)) entry.mapped().Leave();
}

Pointer& Moved(const InputEvent& input) {
    Pointer& pointer =
        Service<PointerTable>().byId.try_emplace(input.pointer, input.pointer, input.position).first->second;
    pointer.MoveTo(input.position);
    return pointer;
}

void Press(const InputEvent& input) {
    Pointer& pointer = Moved(input);
    PointerTable& table = Service<PointerTable>();
    // Must be read before lastPress is set, or each press would seem to follow another at once.
    table.runStart = Pointers::RunStartOfAPressNow();
    table.lastPress = Time::Now(Clock::Real);
    Pointers::OnPress().Raise(pointer.State().hit);
    pointer.Press(table.runStart);
}

void Release(const InputEvent& input) {
    // Moves first, so that click and drop are judged where the pointer was released.
    Moved(input).Release();
    if (input.pointer != MousePointer) Remove(input.pointer);
}

void TurnWheel(const InputEvent& input) {
    auto& byId = Service<PointerTable>().byId;
    const auto mouse = byId.find(MousePointer);
    (mouse == byId.end() ? Moved(input) : mouse->second).TurnWheel(input.notches.y / 10);
}

void Handle(const InputEvent& input) {
    if (input.button != PointerButton::Left) return;
    switch (input.kind) {
        case InputEvent::Kind::PointerMove: Moved(input); break;
        case InputEvent::Kind::PointerDown: Press(input); break;
        case InputEvent::Kind::PointerUp: Release(input); break;
        case InputEvent::Kind::PointerCancel: Remove(input.pointer); break;
        case InputEvent::Kind::Wheel: TurnWheel(input); break;
        default: break;
    }
}

}  // namespace

void Pointers::Update() {
    for (const InputEvent& input : Input::Events()) Handle(input);
    if (Time::Frame() % FramesBetweenLooks != 0) return;
    // The same position gives a zero delta, so only hovering can change, not a drag.
    for (auto& [id, pointer] : Service<PointerTable>().byId) pointer.MoveTo(pointer.State().position);
}

Event<SceneObject*>& Pointers::OnPress() {
    return Service<PointerTable>().onPress;
}

float Pointers::RunStartOfAPressNow() {
    const PointerTable& table = Service<PointerTable>();
    const float now = Time::Now(Clock::Real);
    // The gap counts from the last press, not from the start of the run, so a run may last longer
    // than RunGap.
    return now - table.lastPress < RunGap ? table.runStart : now;
}

}  // namespace afterhours
