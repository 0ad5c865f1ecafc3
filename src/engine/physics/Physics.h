#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

namespace afterhours {

class Classes;

enum class Triggers { Include, Skip };

struct CastHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

namespace Physics {

inline constexpr Vec2 Gravity{0, -9.81f};

// Queries see colliders where the last step left them, and all that were switched on since. After moving or changing
// one, call this for the next query to know.
void SyncTransforms();

// The nearest hit. A cast that starts inside a collider hits it at distance 0.
std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers = LayerMask::All(),
                               Triggers triggers = Triggers::Include);
std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                  LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include);

// In the order in which they were switched on.
std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, LayerMask layers = LayerMask::All(),
                                        Triggers triggers = Triggers::Include);
// The first of those, or none.
Collider* OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All(),
                        Triggers triggers = Triggers::Include);

void RegisterClasses(Classes& classes);
// For the frame loop: takes the frame's fixed steps, calling `fixedUpdate` before each.
void RunFixedSteps(const Callback& fixedUpdate);

}  // namespace Physics
}  // namespace afterhours
