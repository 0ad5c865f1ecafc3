/*
 * Checks when routines run, wait, resume and die, by reading a trace that an Actor's coroutines
 * write. Each test starts one or more of them through the actor, steps frames and compares the
 * text. Marks written by scope guards show when a coroutine's frame is freed, whether it finished
 * or was stopped. The handle from StartRoutine turns false once its routine has ended.
 */
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace afterhours {
namespace {

struct Actor : Component {
    Routine Note(std::string text) {
        trace += text;
        co_return;
    }
    Routine Sleep(Wait wait, std::string text) {
        // The guard writes its mark on every way out, so a trace with "~" but without the text
        // means that the wait was cut off.
        const ScopeGuard guard([this] { trace += "~"; });
        co_await wait;
        trace += text;
    }
    Routine Chain() {
        // So many nested routines that finish at once would exhaust the stack if each resumed the
        // next by a plain call, and none of them may cost a frame.
        for (int count = 0; count < 100000; ++count) co_await Note("");
        co_await Note("a");
        co_await Sleep(NextFrame(), "b");
        trace += "c";
    }
    Routine StopCaller() {
        // Text of this length lives on the heap, so reading it after the stop shows whether the
        // coroutine's frame is still there.
        const std::string local = "still here, and too long for the small buffer";
        co_await NextFrame();
        // This stops the routine that is running right now. It goes on to its next co_await, where
        // it is freed, so "never" is not written.
        handle.Stop();
        trace += local.substr(0, 5);
        co_await Note("never");
    }
    Routine Nest(Routine inner) {
        const ScopeGuard guard([this] { trace += "|"; });
        co_await inner;
        trace += "after";
    }
    Routine Fail() {
        co_await NextFrame();
        // An empty Ref throws when it is used, which ends the routine with an exception.
        Ref<Actor>()->trace = "unreachable";
    }
    Routine Await(Completion done) {
        co_await done;
        trace += "done";
    }
    Routine AwaitRoutine(RoutineHandle other) {
        co_await other;
        trace += "after";
    }
    Routine AwaitScene(SceneRequest request) {
        co_await request;
        trace += request.Succeeded() ? "loaded" : "failed";
    }
    Routine Spawn() {
        // A routine started this way stands on its own, while the one awaited below belongs to
        // this one and is stopped with it.
        separate = StartRoutine(Sleep(Seconds(0.5f), "separate"));
        co_await Sleep(Seconds(0.5f), "nested");
        trace += "never";
    }

    std::string trace;
    RoutineHandle handle;
    RoutineHandle separate;
};

struct RoutineTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        actor = &SceneObject::Create("Actor").Add<Actor>();
    }
    Ref<Actor> actor;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAndNestsForFree) {
    // Note has nothing to wait for, so it is over before StartRoutine returns and the handle is
    // already false.
    EXPECT_FALSE(actor->StartRoutine(actor->Note("")));
    const RoutineHandle handle = actor->StartRoutine(actor->Chain());
    EXPECT_EQ(actor->trace, "a");
    EXPECT_TRUE(handle);
    Step();
    EXPECT_EQ(actor->trace, "ab~c");
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, TimedWaitsTakeWholeFrames) {
    // Waits end on the first frame at or past their time: at 60 frames a second, 0.51 seconds are
    // 30.6 frames and take 31. Even a wait of zero takes one frame.
    for (const auto& [seconds, frames] : {std::pair{0.f, 1}, {1.f / 30, 2}, {0.5f, 30}, {0.51f, 31}}) {
        const RoutineHandle handle = actor->StartRoutine(actor->Sleep(Seconds(seconds), ""));
        int taken = 0;
        for (; handle; ++taken) Step();
        EXPECT_EQ(taken, frames) << seconds;
    }
}

// A cut of -1 never comes; one of 0 is there before the wait begins.
TEST_F(RoutineTest, AWaitForTimeOrAConditionEndsWithWhicheverComesFirst) {
    for (const auto& [cutBeforeStep, steps] : {std::pair{-1, 30}, {0, 0}, {4, 4}}) {
        bool cut = cutBeforeStep == 0;
        const RoutineHandle handle = actor->StartRoutine(actor->Sleep(SecondsOrUntil(0.5f, [&] { return cut; }), ""));
        int taken = 0;
        for (; handle; ++taken) {
            // For a cut of 4 the condition turns true just before the fourth step, and the wait
            // ends in that step.
            cut = cut || taken + 1 == cutBeforeStep;
            Step();
        }
        EXPECT_EQ(taken, steps) << cutBeforeStep;
    }
}

TEST_F(RoutineTest, OnlyRealTimeGoesOnWhilePaused) {
    Time::SetScale(0);
    actor->StartRoutine(actor->Sleep(Seconds(0.1f), "scaled"));
    actor->StartRoutine(actor->Sleep(RealSeconds(0.1f), "real"));
    RunFor(1);
    EXPECT_EQ(actor->trace, "real~");
}

TEST_F(RoutineTest, MayStopItsOwnCallerAndIsFreedOnceSuspended) {
    // The handle is stored before the first Step, since StopCaller uses it when it wakes in that
    // frame.
    actor->handle = actor->StartRoutine(actor->Nest(actor->StopCaller()));
    Step(3);
    EXPECT_EQ(actor->trace, "still|");
}

TEST_F(RoutineTest, DiesOnDeactivationButNotOnDisabling) {
    const RoutineHandle handle = actor->StartRoutine(actor->Nest(actor->Sleep(Seconds(1), "woke")));
    actor->SetEnabled(false);
    Step();
    EXPECT_TRUE(handle);
    // Deactivation frees the outer routine first, which writes "|", and then the nested one, which
    // writes "~". Activating the actor again does not bring them back.
    SetActive(actor, false);
    EXPECT_FALSE(handle);
    SetActive(actor, true);
    RunFor(2);
    EXPECT_EQ(actor->trace, "|~");
}

TEST_F(RoutineTest, WaitsForAConditionAnotherRoutineOrASceneRequest) {
    bool ready = true;
    actor->StartRoutine(actor->Sleep(Until([&] { return ready; }), "at-once "));
    // A condition that already holds costs no frame. The exchange empties the trace for the next
    // part.
    EXPECT_EQ(std::exchange(actor->trace, ""), "at-once ~");
    ready = false;
    actor->StartRoutine(actor->Sleep(Until([&] { return ready; }), "ready "));
    Step(3);
    ready = true;
    // A condition is looked at during a Step, so turning it true has no effect until then.
    EXPECT_EQ(actor->trace, "");
    Step();
    EXPECT_EQ(std::exchange(actor->trace, ""), "ready ~");

    const RoutineHandle first = actor->StartRoutine(actor->Sleep(Seconds(0.1f), "first "));
    actor->StartRoutine(actor->AwaitRoutine(first));
    RunFor(0.1f);
    EXPECT_EQ(std::exchange(actor->trace, ""), "first ~after");

    AddAssetFile("scenes/Next.yaml", "[]");
    actor->StartRoutine(actor->AwaitScene(Scenes::Load("Next", LoadMode::Additive)));
    // A failed load must wake its waiter too, or the routine would hang.
    actor->StartRoutine(actor->AwaitScene(Scenes::Load("Missing", LoadMode::Additive)));
    EXPECT_EQ(actor->trace, "");
    Step();
    EXPECT_EQ(actor->trace, "loadedfailed");
}

TEST_F(RoutineTest, AStopReachesNestedRoutinesButNotSeparateOnes) {
    RoutineHandle spawner = actor->StartRoutine(actor->Spawn());
    spawner.Stop();
    EXPECT_EQ(actor->trace, "~");
    EXPECT_FALSE(spawner);
    // Stopping a routine that has already ended does nothing, here and at the end of the test.
    spawner.Stop();
    RunFor(1);
    EXPECT_EQ(actor->trace, "~separate~");
    EXPECT_FALSE(actor->separate);
    actor->separate.Stop();
}

TEST_F(RoutineTest, DiesWithItsOwnerButNotWithAHiddenCanvas) {
    Canvas& canvas = actor->Owner().Add<Canvas>();
    actor->StartRoutine(actor->Sleep(Seconds(0.1f), "shown"));
    // Hiding a canvas disables the component but leaves the object active, so the wait runs to its
    // end.
    canvas.SetEnabled(false);
    RunFor(0.2f);
    EXPECT_EQ(actor->trace, "shown~");
    const RoutineHandle last = actor->StartRoutine(actor->Sleep(Seconds(1), "never"));
    Destroy(actor);
    Step();
    EXPECT_FALSE(last);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    // The exception passes through Nest, which is freed without writing "after". The routine
    // started next still wakes in the same frame.
    actor->StartRoutine(actor->Nest(actor->Fail()));
    actor->StartRoutine(actor->Sleep(NextFrame(), "other"));
    Step();
    EXPECT_EQ(actor->trace, "|other~");
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("Exception in Actor"));
}

TEST_F(RoutineTest, ACompletionMayBeSignalledAfterItsWaiterIsGone) {
    Callback late;
    {
        const Completion done;
        // The callback outlives both the waiter and this Completion, and calling it later must do
        // no harm.
        late = done.Signal();
        actor->StartRoutine(actor->Await(done)).Stop();
    }
    late();
    const Completion done;
    actor->StartRoutine(actor->Await(done));
    Step();
    EXPECT_EQ(actor->trace, "");
    // Signal gives the callback and the second pair of parentheses calls it. The trace is read
    // after the next Step.
    done.Signal()();
    Step();
    EXPECT_EQ(actor->trace, "done");
}

}  // namespace
}  // namespace afterhours
