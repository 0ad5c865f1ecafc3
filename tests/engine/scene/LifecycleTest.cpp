/*
 * Drives the engine frame by frame and checks when component hooks run, how scenes load and
 * unload, and when objects die. Spy writes each hook into one shared trace, which the tests
 * compare as a string and empty with TakeTrace between steps. Scene loads and unloads are requests
 * that a later Step carries out, so a test has to step before it looks at the result. Further
 * tests cover the clocks, templates built in code, look-ups and moving objects between parents.
 */
#include "engine/core/Service.h"
#include "engine/scene/Classes.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace afterhours {
namespace {

struct Trace {
    std::string text;
};

// Taking the text also empties it, so an expectation covers only the hooks since the last call.
// Tests call it without using the result to drop the notes of their set-up.
std::string TakeTrace() {
    return std::exchange(Service<Trace>().text, {});
}

struct Spy : Component {
    void Describe(Fields& fields) override { fields("hideOnCreation", hideOnCreation)("partner", partner); }
    void OnCreated() override {
        Note("created");
        if (hideOnCreation) Owner().SetActive(false);
    }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    // The callback is moved out before it runs. It therefore runs once, and it stays alive as a
    // temporary even if it destroys the spy that held it.
    void OnUpdate() override { Notify(std::exchange(onUpdate, nullptr)); }
    void OnDisabled() override { Note("disabled"); }
    // Tells whether the reference to the partner still holds at this point, which shows if objects
    // that go together can still reach each other.
    void OnDestroyed() override { Note(partner ? "destroyed-with-partner" : "destroyed"); }
    void Note(const std::string& hook) { Service<Trace>().text += ObjectName() + "." + hook + " "; }

    bool hideOnCreation = false;
    Ref<Spy> partner;
    Callback onUpdate;
};

// The lower order puts its hooks before those of a plain Spy, even when its object comes later in
// the scene.
struct EarlySpy : Spy {
    static constexpr int ExecutionOrder = -1;
};

// Not a Component, so that look-ups by interface can be tested. The virtual destructor makes it
// polymorphic, which the dynamic_cast to Component in a later test needs.
struct Listening {
    virtual ~Listening() = default;
};

struct Ear : Component, Listening {};

struct LifecycleTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        Service<Classes>().Add<Spy, EarlySpy, Ear>();
    }
};

TEST_F(LifecycleTest, ALoadRunsItsHooksInOrderOnALaterFrame) {
    AddAssetFile("scenes/Two.yaml", "[{name: A, components: {Spy: }}, {name: B, components: {EarlySpy: }}]");
    Object listener;
    // The subscriber below needs the request before Load has returned it. The optional is filled
    // by the time the event is raised, since the load completes only in Step.
    std::optional<SceneRequest> request;
    Scenes::OnLoaded().Subscribe(&listener, [&](Scene&, LoadMode) {
        Service<Trace>().text += request->IsDone() ? "announced-after-completion " : "announced ";
    });
    request = Scenes::Load("Two", LoadMode::Additive);
    EXPECT_FALSE(request->IsDone());
    Step();
    EXPECT_TRUE(request->Succeeded());
    // B comes first because of its execution order. Both objects are created and enabled before
    // the load is announced, and the request is not yet done at that moment; the first-frame hooks
    // follow.
    EXPECT_EQ(TakeTrace(), "B.created B.enabled A.created A.enabled announced B.first A.first ");

    // Unloading a scene that was never loaded does not throw: the request completes with an error
    // that names the scene.
    const SceneRequest unloading = Scenes::Unload("Two"), missing = Scenes::Unload("Never");
    EXPECT_FALSE(unloading.IsDone() || missing.IsDone());
    EXPECT_TRUE(Scenes::Find("Two"));
    Step();
    EXPECT_TRUE(unloading.Succeeded());
    EXPECT_THAT(missing.Error(), testing::HasSubstr("Never"));
    // Every disabled hook comes before the first destroyed one.
    EXPECT_EQ(TakeTrace(), "A.disabled B.disabled A.destroyed B.destroyed ");
}

TEST_F(LifecycleTest, AnInactiveObjectComesToLifeWhenActivatedMayHideItselfAndHearsOnlyChanges) {
    LoadScene("[{name: A, active: false, components: {Spy: {hideOnCreation: true}}}]");
    Step();
    EXPECT_EQ(TakeTrace(), "");
    // OnCreated hides the object again, so the enabled hook is skipped. The next activation does
    // not repeat OnCreated, and the one after it changes nothing and stays silent.
    Named("A").SetActive(true);
    EXPECT_EQ(TakeTrace(), "A.created ");
    Named("A").SetActive(true);
    Named("A").SetActive(true);
    EXPECT_EQ(TakeTrace(), "A.enabled ");

    Spy& spy = Named<Spy>("A");
    spy.SetEnabled(false);
    EXPECT_EQ(TakeTrace(), "A.disabled ");
    spy.SetEnabled(false);
    // The component is switched off by itself, so turning its object off and on is no change for
    // it.
    Named("A").SetActive(false);
    Named("A").SetActive(true);
    EXPECT_EQ(TakeTrace(), "");
    spy.SetEnabled(true);
    spy.SetEnabled(true);
    Named("A").SetActive(false);
    EXPECT_EQ(TakeTrace(), "A.enabled A.disabled ");
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
    LoadScene("[{name: Parent, children: [{name: A, components: {Spy: }}]}]");
    const Ref<Spy> spy = &Named<Spy>("A");
    Step();
    TakeTrace();
    // Destroying the component takes its object along, and asking twice gives one pair of hooks.
    // Until the frame ends the reference still holds, though the parent and the look-ups no longer
    // show the object.
    spy->onUpdate = [&] {
        Destroy(spy);
        Destroy(spy);
        EXPECT_TRUE(spy);
        EXPECT_EQ(Named("Parent").ChildCount(), 0);
        EXPECT_EQ(FindFirst<Spy>(), nullptr);
    };
    Step();
    EXPECT_FALSE(spy);
    EXPECT_EQ(TakeTrace(), "A.disabled A.destroyed ");
}

TEST_F(LifecycleTest, AnObjectMayDestroyItselfAtOnceInsideAHook) {
    LoadScene("[{name: A, components: {Spy: }}]");
    Spy& spy = Named<Spy>("A");
    spy.onUpdate = [&] {
        // References read as empty at once, but the hook is still running on the spy. Its memory
        // must last until the hook returns, since Note reads the object's name and writes to the
        // trace.
        DestroyNow(spy);
        EXPECT_FALSE(Ref<Spy>(&spy));
        spy.Note("last-words");
    };
    Step(2);
    EXPECT_THAT(TakeTrace(), testing::EndsWith("A.destroyed A.last-words "));
}

TEST_F(LifecycleTest, DelayedDestructionCountsScaledTime) {
    const Ref<SceneObject> object = &SceneObject::Create("A");
    Destroy(object, 1);
    Time::SetScale(2);
    // At double speed 0.4 s count as 0.8, short of the delay of 1; another 0.2 s make 1.2 and the
    // object goes.
    RunFor(0.4f);
    EXPECT_TRUE(object);
    RunFor(0.2f);
    EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, ASingleLoadSparesSurvivorsAndAFailedOneSparesAll) {
    LoadScene(R"([{name: Keeper, children: [{name: Kept}]},
                  {name: A, components: {Spy: {partner: "@B"}}}, {name: B, components: {Spy: {partner: "@A"}}}])");
    Named("Keeper").SurviveSceneLoads();
    AddAssetFile("scenes/Broken.yaml", "[{name: X, components: {Nonsense: }}]");
    AddAssetFile("scenes/Next.yaml", "[]");
    // The unknown component makes the load fail before the old scene is touched, so Test is still
    // there.
    const SceneRequest broken = Scenes::Load("Broken", LoadMode::Single);
    Step();
    EXPECT_THAT(broken.Error(), testing::HasSubstr("Broken.yaml:1"));
    EXPECT_TRUE(Scenes::Find("Test"));

    TakeTrace();
    Scenes::Load("Next", LoadMode::Single);
    Step();
    // Both partners can still be reached in both destroyed hooks, even by B, whose partner has
    // already had its own.
    EXPECT_EQ(TakeTrace(), "A.disabled B.disabled A.destroyed-with-partner B.destroyed-with-partner ");
    EXPECT_TRUE(FindObject("Kept"));
    EXPECT_EQ(SceneObject::Create("New").GetScene()->Name(), "Next");
}

struct Chronicler : Spy {
    // The routine starts in the first frame and waits for the next, so its notes fall into the
    // second frame.
    void OnFirstFrame() override { StartRoutine(Watch()); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "paused" : "resumed"); }

    Routine Watch() {
        co_await NextFrame();
        Note("routine");
        // Destruction waits for the end of the frame, so the routine is still resumed after this
        // and writes "end" before the disabled hook.
        Destroy(this);
        co_await EndOfFrame();
        Note("end");
    }
};

TEST_F(LifecycleTest, TheTimeScaleStaysBetweenStillAndThreefold) {
    // Infinity is held to 3 like any large number. NaN needs care of its own, as it compares false
    // with both bounds and would slip through a plain clamp; it must give 0.
    const std::pair<float, float> cases[] = {{-1, 0}, {0.5f, 0.5f}, {3, 3}, {10, 3}, {INFINITY, 3}, {NAN, 0}};
    for (const auto& [asked, kept] : cases) {
        Time::SetScale(asked);
        EXPECT_EQ(Time::Scale(), kept) << asked;
    }
    Time::SetScale(1e9f);
    application->Step(1);
    // The frame is cut to a third of a second before it is scaled: 1/3 × 3 = 1.
    EXPECT_FLOAT_EQ(Time::Delta(), 1);
}

TEST_F(LifecycleTest, AmbientTimeStepsAtItsRateAndTellsWhenItWillStepNext) {
    // Without a rate there is no next step to tell of, so the result is empty.
    EXPECT_FALSE(Time::UntilAmbientStep());
    Time::SetAmbientRate(10);
    application->Step(0.1f);
    EXPECT_TRUE(Time::AmbientStepped());
    application->Step(0.06f);
    EXPECT_FALSE(Time::AmbientStepped());
    EXPECT_EQ(Time::Delta(Clock::Ambient), 0);
    // At 10 steps a second they are 0.1 s apart; 0.06 s have passed, so 0.04 s remain. The next
    // ambient delta covers both frames, 0.06 + 0.04 = 0.1.
    EXPECT_NEAR(*Time::UntilAmbientStep(), 0.04f, 0.001f);
    application->Step(*Time::UntilAmbientStep());
    EXPECT_TRUE(Time::AmbientStepped());
    EXPECT_NEAR(Time::Delta(Clock::Ambient), 0.1f, 0.005f);
    Time::SetAmbientRate(0);
    application->Step(0.01f);
    EXPECT_FALSE(Time::AmbientStepped());
}

TEST_F(LifecycleTest, AFrameRunsItsPhasesInOrderAndIsNeverLongerThanAThirdOfASecond) {
    SceneObject::Create("A").Add<Chronicler>();
    application->Step(60);
    EXPECT_FLOAT_EQ(Time::Delta(), 1.f / 3);
    TakeTrace();
    // The pause hooks run inside these calls, ahead of the frame. A frame as long as FixedDelta
    // then gives a single fixed update.
    application->SetPaused(true);
    application->SetPaused(false);
    application->Step(Time::FixedDelta);
    EXPECT_EQ(TakeTrace(), "A.paused A.resumed A.fixed A.update A.routine A.late A.end A.disabled A.destroyed ");
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyItsHookAndAScenesOwnHookMayUnloadIt) {
    LoadScene("[{name: A, components: {Spy: }}, {name: B, components: {Spy: }}]");
    Named<Spy>("A").onUpdate = [] { throw std::runtime_error("broken"); };
    Named<Spy>("B").onUpdate = [] { Scenes::Unload("Test"); };
    // Two frames are needed: the hook asks for the unload in the first, and it is carried out in
    // the second. B's hook must run although A's has thrown.
    Step(2);
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("Exception in Spy on A: broken"));
    EXPECT_FALSE(Scenes::Find("Test"));
}

TEST_F(LifecycleTest, QuittingDestroysWhatSurvivedEveryLoad) {
    struct Mourner : Component {
        void OnDestroyed() override { *destroyed = true; }
        bool* destroyed = nullptr;
    };
    // Declared out here because the component writes to it during Restart, when the object itself
    // goes.
    bool destroyed = false;
    SceneObject& object = SceneObject::Create("A");
    object.Add<Mourner>().destroyed = &destroyed;
    object.SurviveSceneLoads();
    Restart();
    EXPECT_TRUE(destroyed);
}

TEST_F(LifecycleTest, AnObjectMovesToAnotherSceneByReparenting) {
    LoadScene("[{name: Here, children: [{name: Traveller, components: {Spy: }}]}]", "First");
    LoadScene("[{name: There}]", "Second");
    Step();
    // The object now belongs to the scene of its new parent, so unloading First runs none of its
    // hooks.
    Named("Traveller").SetParent(Named("There"));
    EXPECT_EQ(Named("Traveller").GetScene()->Name(), "Second");
    TakeTrace();
    Scenes::Unload("First");
    Step();
    EXPECT_EQ(TakeTrace(), "");
    Named("Traveller").SetParent(nullptr);
    // Without a parent it becomes a root of Second, beside There, and does not return to where it
    // was loaded.
    EXPECT_EQ(Scenes::Find("Second")->Roots().size(), 2u);
    EXPECT_TRUE(Named("Traveller").IsActive());
}

TEST_F(LifecycleTest, ATemplateBuiltInCodeStaysDormantAndOutlivesScenes) {
    SceneObject& model = SceneObject::CreateTemplate("Model");
    model.Add<Spy>();
    // A child made under a template is dormant too: no hook runs, and even a search that includes
    // inactive objects passes it by.
    SceneObject::Create("Part", model).Add<Spy>();
    const Ref<SceneObject> kept = &model;
    AddAssetFile("scenes/Next.yaml", "[]");
    Scenes::Load("Next", LoadMode::Single);
    Step();
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->IsActive());
    EXPECT_EQ(FindFirst<Spy>(Inactive::Include), nullptr);
    EXPECT_EQ(TakeTrace(), "");

    const SceneObject* copy = Instantiate(kept);
    // The copy wakes up in the current scene, parent before child, each object being created and
    // enabled before the next.
    EXPECT_EQ(TakeTrace(), "Model.created Model.enabled Part.created Part.enabled ");
    EXPECT_EQ(copy->GetScene()->Name(), "Next");
    EXPECT_FALSE(kept->IsActive());
}

TEST_F(LifecycleTest, LookUpsGoInComponentAndTreeOrderOverEveryScene) {
    LoadScene(R"([{name: A, components: {EarlySpy: , Spy: , Ear: }, children: [
                    {name: Hidden, active: false, components: {Spy: , Ear: }}, {name: B, tag: Talk, components: {Spy: }}]}])",
              "One");
    LoadScene("[{name: C, components: {Ear: , Spy: }}]", "Two");
    Named("C").SurviveSceneLoads();
    const auto names = [](const auto& found) {
        std::string text;
        // A cast across from Listening to Component, which are unrelated types joined only in Ear.
        for (const auto* each : found) text += dynamic_cast<const Component*>(each)->ObjectName() + " ";
        return text;
    };
    // C comes first since it survives scene loads, although its scene was loaded second. A appears
    // twice, as an EarlySpy is a Spy as well.
    EXPECT_EQ(names(FindAll<Spy>()), "C A A B ");
    EXPECT_EQ(names(FindAll<Spy>(Inactive::Include)), "C A A Hidden B ");
    EXPECT_EQ(names(FindAll<Listening>()), "C A ");
    EXPECT_EQ(names(Named("A").GetAllInChildren<Listening>(Inactive::Include)), "A Hidden ");
    EXPECT_EQ(Named("A").Get<Spy>(), Named("A").Get<EarlySpy>());
    EXPECT_EQ(Named("B").GetInParents<EarlySpy>(), Named("A").Get<EarlySpy>());
    // The search through the parents begins with the object itself, even an inactive one.
    EXPECT_EQ(Named("Hidden").Get<Listening>(), Named("Hidden").GetInParents<Listening>());
    EXPECT_EQ(FindFirst<Ear>(), Named("C").Get<Ear>());
    EXPECT_EQ(Named("A").Get<Ear>()->ClassName(), "Ear");
    EXPECT_EQ(FindObjectWithTag("Talk"), &Named("B"));
    EXPECT_EQ(Instantiate(&Named("B"))->tag, "Talk");
}

TEST_F(LifecycleTest, ReparentingCanKeepTheWorldPlacement) {
    LoadScene(R"([{name: From, at: [10, 0], scale: 2, children: [{name: A, at: [5, 5], size: [4, 4]}, {name: B}]},
                  {name: To, at: [0, 100], rotation: 90, size: [50, 50], pivot: [0, 0]}])");
    const Rect before = Named<Transform>("A").WorldBounds();
    Named("A").SetParent(Named("To"), Keep::World);
    // The new parent is rotated by 90 degrees, so the kept placement comes back only up to
    // rounding. The size of 4 under a scale of 2 stays 8.
    EXPECT_LT(Distance(Named<Transform>("A").WorldBounds().min, before.min), 1e-3f);
    EXPECT_LT(Distance(Named<Transform>("A").WorldBounds().size, {8, 8}), 1e-3f);

    Named("B").SetParent(Named("To"));
    Named("B").SetAsFirstSibling();
    EXPECT_EQ(Named("A").SiblingIndex(), 1);
}

}  // namespace
}  // namespace afterhours
