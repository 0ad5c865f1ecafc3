/*
 * Compares the overlapping pairs it is given with those already told, and calls the trigger hooks
 * of both colliders for each difference. Old touches end before new ones begin, and either kind of
 * end goes through EndWhere. The stored set is changed before the hooks for that change run, so a
 * hook that calls back into this class finds it up to date.
 */
#include "engine/physics/Touches.h"

#include "engine/core/Log.h"

namespace afterhours {
namespace {

void Tell(const Ref<Collider>& receiver, const Ref<Collider>& other, void (TriggerListener::*hook)(Collider&)) {
    if (!receiver) return;
    const std::vector<TriggerListener*> found = receiver->Owner().GetAll<TriggerListener>();
    // Held as Refs and tested at each turn, because an earlier hook may have destroyed a later
    // listener or the other collider.
    for (const Ref<TriggerListener>& listener : std::vector<Ref<TriggerListener>>(found.begin(), found.end())) {
        if (!listener || !other || receiver->Owner().IsDying()) continue;
        Guarded("a physics event", [&] { (listener.Get()->*hook)(*other); });
    }
}

bool IsPresent(const Collider* collider) {
    return collider && collider->IsActiveAndEnabled() && !collider->IsDying();
}

}  // namespace

void Touches::ChangeTo(const Set& now) {
    EndWhere([&](const auto& entry) { return !now.contains(entry.first); });
    for (const auto& [key, touch] : now) {
        // Presence is tested before the insert, so a pair left out now is not stored and can still
        // enter on a later call.
        if (!IsPresent(touch.first) || !IsPresent(touch.second) || !touches.emplace(key, touch).second) continue;
        Tell(touch.first, touch.second, &TriggerListener::OnTriggerEnter);
        // Had the first side ended the touch already, an enter now would be the last that the second side hears.
        if (touches.contains(key)) Tell(touch.second, touch.first, &TriggerListener::OnTriggerEnter);
    }
}

void Touches::EndAllOf(const Collider& collider) {
    EndWhere([&](const auto& entry) { return entry.second.first == &collider || entry.second.second == &collider; });
}

void Touches::EndWhere(const std::function<bool(const Set::value_type&)>& hasEnded) {
    std::vector<Touch> ended;
    for (const auto& entry : touches) {
        if (hasEnded(entry)) ended.push_back(entry.second);
    }
    // The test runs a second time here, so it must answer the same for the same entry.
    std::erase_if(touches, hasEnded);
    for (const Touch& touch : ended) {
        Tell(touch.first, touch.second, &TriggerListener::OnTriggerExit);
        Tell(touch.second, touch.first, &TriggerListener::OnTriggerExit);
    }
}

}  // namespace afterhours
