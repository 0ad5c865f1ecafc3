/*
 * Runs small scenes through the physics and compares the bodies with results worked out by hand. A
 * scene is loaded from YAML, bodies are given a velocity or a force, and the application is
 * stepped before their places are read. The query test asks about colliders straight after
 * loading, without a step. Expected values rest on a fixed step of 0.02 s, so 50 steps make one
 * second at normal time scale.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace afterhours {
namespace {

using testing::ElementsAre;

struct PhysicsTest : EngineTest {
    // Steps the application by exactly one fixed step at a time, so that at time scale 1 no
    // remainder is left between frames.
    void FixedSteps(int count) {
        while (count-- > 0) application->Step(Time::FixedDelta);
    }
    static Vec2 PlaceOf(std::string_view name) { return Named(name).GetTransform().Position(); }
};

TEST_F(PhysicsTest, ForcesImpulsesAndGravityFollowTheMassAndTheTimeScale) {
    LoadScene("- {name: Ball, components: {Rigidbody: {mass: 0.1, gravityScale: 2}, CircleCollider: {radius: 3}}}");
    Rigidbody& ball = Named<Rigidbody>("Ball");
    ball.AddImpulse({0.5f, 0});
    // An impulse acts at once and is divided by the mass: 0.5 / 0.1 = 5.
    EXPECT_FLOAT_EQ(ball.velocity.x, 5);
    ball.AddForce({10, 0});
    Time::SetScale(0.5f);
    FixedSteps(50);
    // The force lasts for one physics step and adds 10 / 0.1 * 0.02 = 2. At half scale the 50
    // steps make 0.5 s, in which doubled gravity gives 2 * 9.81 * 0.5 = 9.81 and the ball covers 7
    // * 0.5 = 3.5.
    EXPECT_NEAR(ball.velocity.x, 7, 1e-4f);
    EXPECT_NEAR(ball.velocity.y, -9.81f, 1e-3f);
    EXPECT_NEAR(ball.Position().x, 3.5f, 1e-3f);
}

TEST_F(PhysicsTest, DragSlowsABodyAndAFrozenOneKeepsItsAngle) {
    LoadScene(R"(
- {name: Sled, components: {Rigidbody: {gravityScale: 0, drag: 1}, BoxCollider: {}}}
- {name: Wheel, at: [0, 5], components: {Rigidbody: {gravityScale: 0, angularDrag: 0}, BoxCollider: {}}}
- {name: Stiff, at: [0, 10], components: {Rigidbody: {gravityScale: 0, freezeRotation: true}, BoxCollider: {}}})");
    Named<Rigidbody>("Sled").velocity = {10, 0};
    Named<Rigidbody>("Wheel").angularVelocity = 90;
    Named<Rigidbody>("Stiff").angularVelocity = 90;
    FixedSteps(50);
    // Drag divides the velocity by 1 + 1 * 0.02 in each step, which leaves about 3.72 of 10.
    EXPECT_NEAR(Named<Rigidbody>("Sled").velocity.x, 10 * std::pow(1 / 1.02f, 50), 1e-3f);
    // The transform may trail the body by a step, which turns it 1.8 degrees.
    EXPECT_NEAR(Named("Wheel").GetTransform().WorldRotation(), 90, 1.81f);
    EXPECT_EQ(Named("Stiff").GetTransform().WorldRotation(), 0);
}

TEST_F(PhysicsTest, MotionIsEvenBetweenStepsAndAWrittenTransformTeleports) {
    LoadScene("- {name: Walker, components: {Rigidbody: {gravityScale: 0}}}");
    Named<Rigidbody>("Walker").velocity = {6, 0};
    Step(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = PlaceOf("Walker").x;
        // Turning the transform must not count as moving it, or the smoothing between physics
        // steps would be broken in each frame.
        Named("Walker").GetTransform().rotation += 1;
        Step();
        // A frame of 1/60 s at speed 6 covers 0.1. Without smoothing, a frame would show either a
        // whole physics step of 0.12 or no motion.
        ASSERT_NEAR(PlaceOf("Walker").x - before, 0.1f, 1e-4f);
    }
    Named("Walker").GetTransform().SetPosition({-50, 7});
    Step(2);
    // The body keeps its velocity after the teleport, so two frames may take it 0.2 further.
    EXPECT_LT(Distance(PlaceOf("Walker"), {-50, 7}), 0.21f);
}

TEST_F(PhysicsTest, SolidsStopBounceAndShedBodiesUnlessTheirLayersIgnoreEachOther) {
    AddAssetFile("data/test-layers.yaml",
                 "- {class: CollisionMatrix, name: Test, ignore: [{layers: [30], against: [31]}]}");
    // Flat has no width and stands where Fast comes down. If it were solid, Fast would stop at 0.6
    // instead of on the floor, whose top is at 0.
    LoadScene(R"(
- {name: Floor, layer: 31, at: [0, -0.5], scale: [40, 1], components: {BoxCollider: {}}}
- {name: Net, at: [10, 0], components: {PolygonCollider: {points: [[-0.05, 0], [0.05, 0], [0.05, 1.4], [0, 1.5], [-0.05, 1.4]], friction: 0}}}
- {name: Flat, scale: [0, 1], components: {BoxCollider: {}}}
- {name: Fast, at: [0, 5], components: {Rigidbody: {continuous: true}, CircleCollider: {radius: 0.1}}}
- {name: Ghost, layer: 30, at: [2, 1], components: {Rigidbody: {}, BoxCollider: {}}}
- {name: Rubber, at: [4, 5], components: {Rigidbody: {}, CircleCollider: {bounce: 1}}}
- {name: OnNet, at: [10.01, 1.7], components: {Rigidbody: {}, CircleCollider: {radius: 0.1}}})");
    // At this speed a step covers 1.8, more than the floor is thick, so Fast relies on its
    // continuous flag.
    Named<Rigidbody>("Fast").velocity = {0, -90};
    RunFor(2);
    EXPECT_NEAR(PlaceOf("Fast").y, 0.1f, 0.02f);
    EXPECT_LT(PlaceOf("Ghost").y, -10);
    EXPECT_GT(PlaceOf("Rubber").y, 4);
    // OnNet lands just beside the tip of the net and has to slide off to the floor, not balance
    // there.
    EXPECT_NEAR(PlaceOf("OnNet").y, 0.1f, 0.02f);
}

TEST_F(PhysicsTest, QueriesFilterByLayerAndTriggerAndNeedNoStep) {
    LoadScene(R"(
- {name: Wall, layer: 3, at: [5, 0], components: {BoxCollider: {size: [2, 2]}}}
- {name: Zone, layer: 4, at: [2, 0], components: {CircleCollider: {isTrigger: true}}})");
    Collider *wall = &Named<Collider>("Wall"), *zone = &Named<Collider>("Zone");
    EXPECT_EQ(Physics::Raycast({}, {1, 0}, 10).value().collider, zone);
    const CastHit hit = Physics::Raycast({}, {3, 0}, 10, LayerMask::Of(3)).value();
    // The distance is in world units although the direction has length 3: the near side of the
    // wall is at 5 - 1 = 4.
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    EXPECT_EQ(hit.normal, (Vec2{-1, 0}));
    // A ray that starts inside a collider hits it at once.
    EXPECT_EQ(Physics::Raycast({5, 0}, {0, -1}, 0.1f).value().distance, 0);
    EXPECT_FALSE(Physics::Raycast({0, 1.2f}, {1, 0}, 10));
    // The centre passes 0.3 above the corner at (4, 1), so a radius of 0.5 touches it 0.4 earlier:
    // sqrt(0.25 - 0.09) = 0.4, and 4 - 0.4 = 3.6.
    EXPECT_NEAR(Physics::CircleCast({0, 1.3f}, 0.5f, {1, 0}, 10).value().distance, 3.6f, 0.02f);
    EXPECT_FALSE(Physics::CircleCast({0, 1.3f}, 0.5f, {1, 0}, 3));
    // A cast without direction or length is allowed and finds nothing here.
    EXPECT_FALSE(Physics::CircleCast({0, 1.3f}, 0.5f, {}, 0));

    EXPECT_THAT(Physics::OverlapCircleAll({3, 0}, 1.1f), ElementsAre(wall, zone));
    EXPECT_THAT(Physics::OverlapCircleAll({3, 0}, 1.1f, LayerMask::All(), Triggers::Skip), ElementsAre(wall));
    // The corner at (4, 1) is about 0.71 from the centre, beyond the radius of 0.6.
    EXPECT_EQ(Physics::OverlapCircle({3.5f, 1.5f}, 0.6f), nullptr) << "only the bounds overlap";
    wall->GetTransform().SetPosition({50, 0});
    // No step runs after the move, so the new place has to be handed to the physics before the
    // query.
    Physics::SyncTransforms();
    EXPECT_EQ(Physics::OverlapCircle({50, 0}, 0.1f), wall);
}

}  // namespace
}  // namespace afterhours
