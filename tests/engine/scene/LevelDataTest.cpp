/*
 * Loads small YAML scenes and templates through the engine's scene loader and checks the objects,
 * components and data assets that come out. The fixture registers the classes that the data names
 * and adds one template file, so both are in place before a test loads its scene. Gadget, Tuning
 * and the rules carry one field of each kind that the tests exercise: numbers, enums, colours,
 * references, owned objects and events. The remaining tests cover cloning, the single loading of
 * assets and the messages for bad data.
 */
#include "engine/core/Service.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Classes.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace afterhours {
namespace {

enum class Trait { None = 0, Shy = 1, Loud = 64 };

struct Tuning : DataAsset {
    void Describe(Fields& fields) override { fields("speed", speed)("next", next); }
    // The check comes before the count, so an asset that is refused never counts as loaded.
    void OnLoaded() override {
        if (speed < 0) throw DataError("speed: must not be negative");
        ++loads;
    }
    float speed = 0;
    int loads = 0;
    Ref<Tuning> next;
};

struct Rule : Object {
    virtual void Describe(Fields& fields) { fields("subject", subject); }
    Ref<SceneObject> subject;
};

// Adds nothing but a class name: the data picks it with the class key, and its subject field comes
// from the inherited Describe.
struct StrictRule : Rule {};

struct Gadget : Component {
    // The names given here are the keys that the data must use. Within, AtMost and Length are the
    // limits that the bad-data cases run into, and Action makes Bump reachable from an event as
    // "@.Bump".
    void Describe(Fields& fields) override {
        fields("count", count)("traits", traits)("tint", tint)("parts", parts)("tuning", tuning)("rules", rules);
        fields("onUse", onUse)("speed", speed, Within{0, 10})("marks", marks, AtMost{2})("label", label, Length{4});
        fields.Action("Bump", [this] { ++count; });
    }
    int count = 0;
    float speed = 0;
    std::vector<int> marks;
    std::string label;
    Trait traits = Trait::None;
    Color tint;
    std::vector<Ref<SceneObject>> parts;
    Ref<Tuning> tuning;
    std::vector<std::unique_ptr<Rule>> rules;
    BoundEvent onUse;
};

struct LevelDataTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        Service<Classes>().Add<Gadget, Tuning, StrictRule>();
        AddAssetFile("templates/test.yaml", R"(
- name: box
  size: [100, 40]
  components:
    Gadget: {count: 1, parts: ["@Lid"], rules: [{class: StrictRule, subject: "@Lid"}], onUse: ["@.Bump"]}
  children: [{name: Lid, components: {Gadget: }}]
- {name: loop, children: [{name: Again, template: test/loop}]}
- {name: leaky, components: {Gadget: {parts: ["@Outside"]}}}
)");
    }
};

TEST_F(LevelDataTest, ATemplateIsInstancedWithOverrides) {
    // Plain shows what the template gives by itself. Gadget#2 adds a second Gadget beside the
    // inherited one, so the search finds the two on Changed first and then the one on Lid.
    LoadScene(R"(
- {name: Plain, template: test/box}
- name: Changed
  template: test/box
  components: {Gadget: {traits: [Shy, Loud], tint: ink 0.5}, Gadget#2: {parts: ["@Plain/Lid"], enabled: false}}
  set: {Gadget.count: 2, Lid/Gadget.count: 3, Lid.at: [0, 7], Lid: {children: [{name: Knob}]}}
)");
    const auto gadgets = Named("Changed").GetAllInChildren<Gadget>();
    ASSERT_EQ(gadgets.size(), 3);
    EXPECT_EQ(gadgets[0]->count, 2);
    // Shy is 1 and Loud is 64, so the list combines to 65.
    EXPECT_EQ(static_cast<int>(gadgets[0]->traits), 65);
    EXPECT_EQ(gadgets[0]->tint.HexRgba(), "2B214080");
    EXPECT_EQ(gadgets[0]->parts.at(0)->Path(), "Changed/Lid");
    // Both instances have a Lid, so the second Gadget names its target by path, while the
    // inherited "@Lid" stays within its own instance.
    EXPECT_EQ(gadgets[1]->parts.at(0)->Path(), "Plain/Lid");
    EXPECT_FALSE(gadgets[1]->IsEnabled());
    EXPECT_EQ(gadgets[2]->count, 3);
    EXPECT_EQ(Named<Transform>("Knob").Position(), (Vec2{0, 7}));
    EXPECT_EQ(Named<Gadget>("Plain").count, 1);
}

TEST_F(LevelDataTest, AnchorsAndMarginsPlaceRectangles) {
    LoadScene(R"(
- name: Frame
  size: [1000, 500]
  pivot: [0, 0]
  children:
    - {name: Bar, anchor: stretch-top, size: [0, 50], at: [0, -10], margin: [20, 0, 30, 0]}
    - {name: Corner, anchor: bottom-right, size: [40, 40], at: [-5, 5]}
)");
    // The margins leave 1000 - 20 - 30 = 950 of the width. Y points up: the top edge is 10 below
    // 500, at 490, and a height of 50 puts the bottom at 440.
    EXPECT_EQ(Named<Transform>("Bar").WorldBounds(), (Rect{{20, 440}, {950, 50}}));
    // The right edge is 5 inside 1000, at 995, so 40 of width starts at 955.
    EXPECT_EQ(Named<Transform>("Corner").WorldBounds(), (Rect{{955, 5}, {40, 40}}));
}

TEST_F(LevelDataTest, ACloneKeepsCurrentValuesAndPointsIntoItself) {
    LoadScene("[{name: Box, template: test/box}, {name: Outside}]");
    Gadget& original = Named<Gadget>("Box");
    original.count = 5;
    original.parts.emplace_back(&Named("Outside"));

    // Cloning a component clones its whole object. References into the original tree turn to the
    // matching object of the copy, those to the outside stay as they are, and owned rules are
    // copied with their class.
    Gadget* copy = Instantiate(&original);
    SceneObject* lid = copy->Owner().FindChild("Lid");
    EXPECT_EQ(copy->parts.at(0), lid);
    EXPECT_EQ(copy->parts.at(1), &Named("Outside"));
    EXPECT_EQ(copy->rules.at(0)->subject, lid);
    EXPECT_EQ(copy->rules.at(0)->ClassName(), "StrictRule");
    copy->onUse.Raise();
    // The copied event bumps the copy: it starts from the current 5, not from the template's 1.
    EXPECT_EQ(copy->count, 6);
    EXPECT_EQ(original.count, 5);
}

TEST_F(LevelDataTest, ASubclassTakesThePlaceAndTheValuesOfATemplatesComponent) {
    struct FancyGadget : Gadget {};
    // The class is local to this test, so it must be registered before the scene that names it is
    // loaded.
    Service<Classes>().Add<FancyGadget>();
    LoadScene("[{name: A, template: test/box, components: {FancyGadget: {replaces: Gadget, traits: Shy}}}]");
    ASSERT_EQ(Named("A").GetAll<Gadget>().size(), 1u);
    EXPECT_EQ(Named<FancyGadget>("A").count, 1);
    EXPECT_EQ(Named<FancyGadget>("A").traits, Trait::Shy);
    EXPECT_EQ(Named<Gadget>("Lid").ClassName(), "Gadget");
}

TEST_F(LevelDataTest, TemplatesStayDormantAndDataAssetsAreSingle) {
    // The two assets refer to each other, so loading a must cope with coming back to a while b is
    // being read.
    AddAssetFile("data/test.yaml",
                 R"([{class: Tuning, name: a, next: b}, {class: Tuning, name: b, speed: 2, next: a}])");
    // Without the "@", test/box means the template itself and not an object in the scene.
    LoadScene("[{name: A, components: {Gadget: {tuning: a, parts: [test/box]}}}]");
    const Gadget& gadget = Named<Gadget>("A");
    EXPECT_EQ(gadget.tuning->next->speed, 2);
    EXPECT_EQ(gadget.tuning->next->next, Assets::Find<Tuning>("a"));
    EXPECT_FALSE(gadget.parts.at(0)->IsActive());
    EXPECT_TRUE(Instantiate(gadget.parts.at(0))->IsActive());
}

TEST_F(LevelDataTest, ADataAssetIsLoadedOnceAndKeepsItsChangesAcrossScenesAndClones) {
    // The asset called bad shares a file with a, yet it fails only when it is asked for by name.
    AddAssetFile("data/test.yaml", "[{class: Tuning, name: a, speed: 1}, {class: Tuning, name: bad, speed: -1}]");
    AddAssetFile("scenes/Next.yaml", "[{name: B, components: {Gadget: {tuning: a}}}]");
    LoadScene("[{name: A, components: {Gadget: {tuning: a}}}]");
    Tuning* tuning = Assets::Find<Tuning>("a");
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->loads, 1);
    tuning->speed = 5;
    EXPECT_EQ(Instantiate(&Named<Gadget>("A"))->tuning, tuning);
    Scenes::Load("Next", LoadMode::Single);
    Step();
    EXPECT_EQ(Named<Gadget>("B").tuning->speed, 5);
    EXPECT_EQ(tuning->loads, 1);
    EXPECT_THAT([] { Assets::Find<Tuning>("bad"); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("negative")));
}

TEST_F(LevelDataTest, BadDataIsReportedWithFileAndLine) {
    // Each text lands on the third line of the scene below, hence the repeated Test.yaml:3. Faults
    // inside a template are reported at the template's own line.
    const std::pair<std::string, std::string> cases[] = {
        {"components: {Gizmo: }", "Test.yaml:3: Gizmo: no such component"},
        {"components: {Gadget: {cuont: 1}}", "Test.yaml:3: cuont: unknown field"},
        {"components: {Gadget: {count: many}}", "Test.yaml:3: count: expected a whole number"},
        {"components: {Gadget: {speed: 11}}", "Test.yaml:3: speed: expected a number from 0 to 10"},
        {"components: {Gadget: {marks: [1, 2, 3]}}", "Test.yaml:3: marks: expected at most 2 entries"},
        {"components: {Gadget: {label: 长长}}", "Test.yaml:3: label: expected a text of at most 4 bytes"},
        {"components: {Gadget: {traits: Sly}}", "Test.yaml:3: traits: 'Sly' is not one of: None Shy Loud"},
        {"components: {Gadget: {parts: ['@Nobody']}}", "Test.yaml:3: there is no object named 'Nobody'"},
        {"components: {Gadget: {tuning: missing}}", "Test.yaml:3: tuning: no asset or template 'missing'"},
        {"components: {Gadget: {onUse: ['@.Jump']}}", "Test.yaml:3: no component of A offers the action 'Jump'"},
        {"components: {Gadget: {parts: ['@B']}}\n  children: [{name: B}, {name: B}]", "Test.yaml:3: 'B' may mean"},
        {"postion: [1, 2]", "Test.yaml:3: postion: an object has no such key"},
        {"name: B", "Test.yaml:3: name: this key is written twice"},
        {"at: [1, 2", "Test.yaml:"},
        {"template: test/loop", "templates/test.yaml:7: template: 'test/loop' contains itself"},
        {"template: test/leaky", "templates/test.yaml:8: there is no object named 'Outside'"},
    };
    for (const auto& [line, message] : cases) {
        // The scene does have an object called Outside, and still leaky must fail: a reference in
        // a template does not reach into the scene that uses it.
        const auto load = [&, line = line] { LoadScene("- name: Outside\n- name: A\n  " + line); };
        EXPECT_THAT(load, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
    // A failed load leaves no half-built scene behind.
    EXPECT_THAT(Scenes::Loaded(), testing::IsEmpty());
}

}  // namespace
}  // namespace afterhours
