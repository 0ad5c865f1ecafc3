/*
 * Spawns hearts at a point, then lets each one drift, turn and fade until it is invisible.
 * SpawnHeartAt stores a heart's random motion in activeHearts, and OnUpdate advances that list
 * through Drift, whose result tells whether the heart stays in it.
 */
#include "game/night/students/HeartSpawner.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace afterhours {
namespace {

constexpr float DriftPerSecond = 0.1f;

}  // namespace

void HeartSpawner::Describe(Fields& fields) {
    fields("heartPrefab", heartPrefab)("goldenHeartPrefab", goldenHeartPrefab)("goldenHeartChance", goldenHeartChance);
    fields("floatSpeed", floatSpeed)("fadeSpeed", fadeSpeed)("randomRange", randomRange);
    fields("rotationSpeed", rotationSpeed);
    fields.Action("SpawnHeartFromPointer", [this] { SpawnHeartFromPointer(); });
}

void HeartSpawner::SpawnHeartFromPointer() {
    SpawnHeartAt(GetTransform().ToWorld(ScreenToLocal(GetTransform(), Input::PointerPosition())));
}

void HeartSpawner::SpawnHeartAt(Vec2 position) {
    if (!heartPrefab) return;
    const bool golden = goldenHeartPrefab && Random::Chance(goldenHeartChance);
    SceneObject* heart = Instantiate(golden ? goldenHeartPrefab : heartPrefab, this);
    Image* image = heart->Get<Image>();
    // Without an image a heart could not fade, and so would never be removed.
    if (!image) return Destroy(heart);

    heart->GetTransform().SetPosition(position);
    const float sideways = Random::Range(-randomRange, randomRange);
    // A range of 40 gives up to 40 to either side but only 0 to 20 upwards, so this part never
    // works against the rise.
    const float upwards = Random::Range(0.f, randomRange / 2);
    activeHearts.push_back({image, {sideways, upwards}, Random::Range(-rotationSpeed, rotationSpeed)});
}

void HeartSpawner::OnUpdate() {
    // The predicate also moves the heart; erase_if calls it exactly once for each element.
    std::erase_if(activeHearts, [this](const HeartData& heart) { return !Drift(heart); });
}

bool HeartSpawner::Drift(const HeartData& heart) const {
    if (!heart.image) return false;
    const float seconds = Time::Delta();
    Transform& transform = heart.image->GetTransform();
    // An offset of 40 adds 4 units per second to the common rise.
    transform.SetPosition(transform.Position() + (Vec2{0, floatSpeed} + heart.offset * DriftPerSecond) * seconds);
    transform.rotation += heart.rotationSpeed * seconds;
    // Stops at exactly 0. A fade speed of 0.5 makes an opaque heart last two seconds.
    heart.image->color.a = MoveTowards(heart.image->color.a, 0, fadeSpeed * seconds);
    if (heart.image->color.a > 0) return true;
    Destroy(heart.image);
    return false;
}

}  // namespace afterhours
