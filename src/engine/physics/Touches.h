#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/physics/Collider.h"

namespace afterhours {

// The pairs of a trigger and a collider that overlap. It tells their listeners of each change exactly once, whatever
// those switch off or destroy in turn.
class Touches {
public:
    struct Touch {
        Ref<Collider> first;
        Ref<Collider> second;
    };
    // By the two colliders' serial numbers.
    using Set = std::map<std::pair<std::uint64_t, std::uint64_t>, Touch>;

    void ChangeTo(const Set& now);
    void EndAllOf(const Collider& collider);

private:
    void EndWhere(const std::function<bool(const Set::value_type&)>& hasEnded);

    Set touches;
};

}  // namespace afterhours
