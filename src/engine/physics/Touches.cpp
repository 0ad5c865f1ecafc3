#include "engine/physics/Touches.h"

#include "engine/core/Log.h"

namespace afterhours {
namespace {

template <class Listener>
void Tell(const Ref<Collider>& receiver, const Ref<Collider>& other, void (Listener::*hook)(Collider&)) {
    if (!receiver) return;
    const std::vector<Listener*> found = receiver->Owner().GetAll<Listener>();
    for (const Ref<Listener>& listener : std::vector<Ref<Listener>>(found.begin(), found.end())) {
        if (!listener || !other || receiver->Owner().IsDying()) continue;
        Guarded("a physics event", [&] { (listener.Get()->*hook)(*other); });
    }
}

void TellOfEnter(const Ref<Collider>& receiver, const Ref<Collider>& other, bool isTrigger) {
    if (isTrigger) return Tell(receiver, other, &TriggerListener::OnTriggerEnter);
    Tell(receiver, other, &CollisionListener::OnCollisionEnter);
}

void TellOfExit(const Ref<Collider>& receiver, const Ref<Collider>& other, bool isTrigger) {
    if (isTrigger) return Tell(receiver, other, &TriggerListener::OnTriggerExit);
    Tell(receiver, other, &CollisionListener::OnCollisionExit);
}

bool IsPresent(const Collider* collider) {
    return collider && collider->IsActiveAndEnabled() && !collider->IsDying();
}

}  // namespace

void Touches::ChangeTo(const Set& now) {
    EndWhere([&](const auto& entry) { return !now.contains(entry.first); });
    for (const auto& [key, touch] : now) {
        if (!IsPresent(touch.first) || !IsPresent(touch.second) || !touches.emplace(key, touch).second) continue;
        TellOfEnter(touch.first, touch.second, touch.isTrigger);
        // Had the first side ended the touch already, an enter now would be the last that the second side hears.
        if (touches.contains(key)) TellOfEnter(touch.second, touch.first, touch.isTrigger);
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
    std::erase_if(touches, hasEnded);
    for (const Touch& touch : ended) {
        TellOfExit(touch.first, touch.second, touch.isTrigger);
        TellOfExit(touch.second, touch.first, touch.isTrigger);
    }
}

}  // namespace afterhours
