#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/physics/Collider.h"

namespace afterhours {

// The pairs of colliders that overlap or touch. It tells their listeners of each change exactly once, whatever those
// switch off or destroy in turn.
class Touches {
public:
    struct Touch {
        Ref<Collider> first;
        Ref<Collider> second;
        bool isTrigger = false;
    };
    // By the two colliders' serial numbers and the kind of touch.
    using Set = std::map<std::tuple<std::uint64_t, std::uint64_t, bool>, Touch>;

    void ChangeTo(const Set& now);
    void EndAllOf(const Collider& collider);

private:
    void EndWhere(const std::function<bool(const Set::value_type&)>& hasEnded);

    Set touches;
};

}  // namespace afterhours
