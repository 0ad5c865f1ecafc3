/*
 * Checks which trigger events are sent, to whom and in what order. A Witness on an object writes
 * each enter and exit into a string that belongs to the fixture, and Events lets the engine run,
 * then returns and empties that string. Each comparison therefore covers just what happened since
 * the one before, and an empty string means that no watched object heard anything.
 */
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace afterhours {
namespace {

struct Witness : Component, TriggerListener {
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

    // Needs events to be set, which Watch does. The callback is taken out of once before it runs,
    // so an event that it causes itself cannot start it again.
    void Note(std::string_view what, Collider& other) {
        *events += Format("{0} {1} {2}; ", ObjectName(), what, other.ObjectName());
        Notify(std::exchange(once, {}));
    }

    std::string* events = nullptr;
    Callback once;
};

struct TriggerTest : EngineTest {
    Witness& Watch(std::string_view name) {
        Witness& witness = Named(name).Add<Witness>();
        witness.events = &events;
        return witness;
    }
    // Runs for 0.2 s first, because events come out of physics steps and not from the move itself.
    std::string Events() {
        RunFor(0.2f);
        return std::exchange(events, {});
    }
    static void Move(std::string_view name, Vec2 position) { Named(name).GetTransform().SetPosition(position); }

    std::string events;
};

constexpr std::string_view BusAndTree = R"(
- {name: Bus, at: [-5, 0], components: {BoxCollider: {isTrigger: true}, Rigidbody: {isKinematic: true}}}
- {name: Tree, components: {CircleCollider: {}}})";

TEST_F(TriggerTest, AMovedTriggerMeetsAFixedColliderAndDisabledListenersHear) {
    LoadScene(BusAndTree);
    // A disabled listener still hears its events, as the first line expected for Bus shows.
    Watch("Bus").SetEnabled(false);
    Watch("Tree");
    EXPECT_EQ(Events(), "");
    Move("Bus", {});
    EXPECT_EQ(Events(), "Bus enter Tree; Tree enter Bus; ");
    // Mirroring and doubling the box changes its shape but not the fact that it overlaps the tree,
    // so nothing may be sent.
    Named("Bus").GetTransform().scale = {-2, 2};
    EXPECT_EQ(Events(), "");
    Move("Bus", {5, 0});
    EXPECT_EQ(Events(), "Bus exit Tree; Tree exit Bus; ");
}

TEST_F(TriggerTest, AZoneOverARestingBodyFiresOnlyWhenTheOverlapChanges) {
    LoadScene(R"(
- {name: Floor, at: [0, -1], components: {BoxCollider: {size: [9, 1]}}}
- {name: Ball, components: {Rigidbody: {}, CircleCollider: {}}}
- {name: Zone, active: false, at: [0, 0.5], components: {BoxCollider: {isTrigger: true}}})");
    Watch("Zone");
    // Gives the ball time to come to rest on the floor, whose top is at -0.5, before the zone
    // appears around it.
    RunFor(3);
    EXPECT_EQ(Events(), "");
    EXPECT_NEAR(Named("Ball").GetTransform().Position().y, 0, 0.05f);
    DestroyNow(Named("Floor"));
    // Without the floor, gravity would carry the ball out of the zone.
    Named<Rigidbody>("Ball").gravityScale = 0;

    Named("Zone").SetActive(true);
    EXPECT_EQ(Events(), "Zone enter Ball; ");
    // Switching the kind of body must not look like leaving and entering again.
    for (bool isKinematic : {true, false}) {
        Named<Rigidbody>("Ball").isKinematic = isKinematic;
        EXPECT_EQ(Events(), "");
    }
    Named("Ball").SetActive(false);
    EXPECT_EQ(Events(), "Zone exit Ball; ");
    Named("Ball").SetActive(true);
    EXPECT_EQ(Events(), "Zone enter Ball; ");
    Destroy(Named("Ball"));
    // The exit still names the ball, so its object has to be readable while the event is sent.
    EXPECT_EQ(Events(), "Zone exit Ball; ");
}

TEST_F(TriggerTest, AChildTriggerRidesOnItsParentAndReportsToTheChild) {
    LoadScene(R"(
- name: Player
  components: {Rigidbody: {gravityScale: 0, freezeRotation: true}, BoxCollider: {}}
  children: [{name: Racket, at: [0, 1.3], components: {CircleCollider: {radius: 1, isTrigger: true}}}]
- {name: Ball, at: [3, 2], components: {Rigidbody: {gravityScale: 0}, CircleCollider: {radius: 0.1}}})");
    Watch("Player");
    Watch("Racket");
    Named<Rigidbody>("Player").velocity = {6, 0};
    RunFor(1);
    // Racket and Ball differ by 0.7 in height and their radii add up to 1.1, so they overlap while
    // the player is within about 0.85 of x = 3. Player is watched too but hears nothing, since the
    // trigger belongs to its child.
    EXPECT_EQ(Events(), "Racket enter Ball; Racket exit Ball; ");
    EXPECT_EQ(Named<Rigidbody>("Ball").velocity, Vec2{});
}

TEST_F(TriggerTest, AListenerMayDestroyWhatItMeets) {
    LoadScene(BusAndTree);
    // Destroys the tree in the middle of sending the pair of enter events. The tree must not hear
    // its own any more, while the bus still gets an exit.
    Watch("Bus").once = [] { DestroyNow(Named("Tree")); };
    Watch("Tree");
    Move("Bus", {});
    EXPECT_EQ(Events(), "Bus enter Tree; Bus exit Tree; ");
}

}  // namespace
}  // namespace afterhours
