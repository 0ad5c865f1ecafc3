#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace afterhours {

using Callback = std::function<void()>;

// A class's name without its namespace.
const std::string& BareName(const std::type_info& type);

namespace detail {

// Shared by an object and the handles to it; it outlives the object until the last handle is gone.
struct Lifeline {
    int holders = 1;
    bool alive = true;
};

void Release(Lifeline* lifeline);
[[noreturn]] void ThrowEmptyRef();

}  // namespace detail

template <class T>
class Ref;

// The base of everything that a Ref can point to.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& ClassName() const { return BareName(typeid(*this)); }

    // Wraps a function that uses this object, for handing to someone who may call it after the object is gone.
    template <class Function>
    auto WhileAlive(Function function);

protected:
    // Empties every Ref ahead of the destructor.
    void Expire() { lifeline->alive = false; }

private:
    template <class T>
    friend class Ref;

    detail::Lifeline* lifeline = new detail::Lifeline;
};

// A checked weak handle: once its target is destroyed it reads as none, and `->` throws instead of crashing.
// T is an Object or an interface that an Object implements; it need only be declared where a Ref is stored or read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), lifeline(object ? LifelineOf(object) : nullptr) { Hold(); }
    Ref(const Ref& other) : target(other.target), lifeline(other.lifeline) { Hold(); }
    Ref(Ref&& other) noexcept : target(other.target), lifeline(std::exchange(other.lifeline, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}
    ~Ref() {
        if (lifeline) detail::Release(lifeline);
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(lifeline, other.lifeline);
        return *this;
    }

    T* Get() const { return lifeline && lifeline->alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) detail::ThrowEmptyRef();
        return object;
    }

private:
    static detail::Lifeline* LifelineOf(T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(object)->lifeline;
        } else {
            return dynamic_cast<const Object&>(*object).lifeline;
        }
    }

    void Hold() {
        if (lifeline) ++lifeline->holders;
    }

    T* target = nullptr;
    detail::Lifeline* lifeline = nullptr;
};

template <class Function>
auto Object::WhileAlive(Function function) {
    return [self = Ref<Object>(this), function = std::move(function)](auto&&... arguments) mutable {
        if (self) function(std::forward<decltype(arguments)>(arguments)...);
    };
}

// Calls an optional callback.
template <class... Parameters, class... Arguments>
void Notify(std::function<void(Parameters...)> callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

}  // namespace afterhours
