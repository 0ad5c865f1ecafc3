#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "game/night/GameEvents.h"

// Lets the night's threats and missions give the students' effects a say before they act:
//     GameEventBus::Subscribe(this, &InterceptEffect::OnSearch);   // void OnSearch(InstructorSearchEvent&)
//     if (GameEventBus::Publish(InstructorSearchEvent{}).Canceled) return;
// An event reaches only the handlers of its exact type.
namespace afterhours::GameEventBus {

template <class T>
struct Channel : Event<T&> {};

// Subscribing again changes nothing.
template <class T, class Owner>
void Subscribe(Owner* owner, void (Owner::*handler)(T&)) {
    auto& channel = Service<Channel<T>>();
    if (!channel.IsSubscribed(owner, handler)) channel.Subscribe(owner, handler);
}

template <class T, class Owner>
void Unsubscribe(Owner* owner, void (Owner::*handler)(T&)) {
    Service<Channel<T>>().Unsubscribe(owner, handler);
}

// Gives the event back as the handlers have left it.
template <class T>
T Publish(T event) {
    Service<Channel<T>>().Raise(event);
    return event;
}

}  // namespace afterhours::GameEventBus
