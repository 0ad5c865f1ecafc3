/*
 * Chooses one picture per frame from the state of the two floors and the player, and spawns a
 * brief spark where the racket reports a hit. The running pictures alternate by distance covered,
 * not by time, so the stride keeps pace with the speed.
 */
#include "game/badminton/looks/PlayerFigure.h"

#include "engine/core/Fields.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/badminton/court/GroundDetector.h"
#include "game/badminton/players/PlayerController.h"
#include "game/badminton/players/Racket.h"

namespace afterhours {

void PlayerFigure::Describe(Fields& fields) {
    fields("player", player)("sprite", sprite)("ownFloor", ownFloor)("otherFloor", otherFloor);
    fields("stand", stand)("run", run)("jump", jump)("cheer", cheer)("slump", slump);
    fields("spark", spark)("strideLength", strideLength);
}

void PlayerFigure::OnCreated() {
    // Otherwise the first step would be measured from x = 0 and could pass for a run.
    lastX = GetTransform().Position().x;
    player->PlayerRacket()->onHit.Subscribe(this, &PlayerFigure::Spark);
}

void PlayerFigure::OnLateUpdate() {
    constexpr float SlowestRun = 0.8f;
    const float x = GetTransform().Position().x;
    const float step = std::abs(x - std::exchange(lastX, x));
    distanceRun = step > SlowestRun * Time::Delta() ? distanceRun + step : 0;
    sprite->picture = Pose();
}

Picture* PlayerFigure::Pose() const {
    // A shuttle on the floor outranks the jump, so a player still in the air reacts to the point.
    if (ownFloor->IsBallInContact()) return slump;
    if (otherFloor->IsBallInContact()) return cheer;
    if (!player->IsGrounded()) return jump;
    // With a stride of 0.55, a distance of 0 gives 0 and stands, 0.3 gives 1 and runs, 0.6 gives 2
    // and stands again.
    return CeilToInt(distanceRun / strideLength) % 2 == 1 ? run : stand;
}

void PlayerFigure::Spark(Vec2 position) {
    constexpr float Lifetime = 0.16f;
    // Placed beside the player, not under it, so the spark does not move along with the player.
    SceneObject* flash = Instantiate(spark, player->Owner().Parent());
    if (!flash) return;
    flash->GetTransform().SetPosition(position);
    Destroy(flash, Lifetime);
}

}  // namespace afterhours
