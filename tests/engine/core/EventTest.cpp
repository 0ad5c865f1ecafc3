/*
 * Checks that an Event stays sound while its handlers, their owners and the event itself come and
 * go. Each subscription names an owner, and a Counter serves both as owner and as the tally that
 * shows which handlers ran.
 */
#include "engine/core/Event.h"

#include "support/EngineTest.h"

namespace afterhours {
namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void AddTwice(int amount) { total += 2 * amount; }
    int total = 0;
};

using EventTest = EngineTest;

TEST_F(EventTest, HandlersAreRemovedByIdentityOrWithTheirOwner) {
    Event<int> event;
    Counter kept;
    auto dropped = std::make_unique<Counter>();
    event.Subscribe(&kept, &Counter::Add);
    event.Subscribe(&kept, &Counter::AddTwice);
    // This handler writes to the other counter, so a call after its owner's end would spoil the
    // total. Only AddTwice is left, which makes 2 * 5 = 10.
    event.Subscribe(dropped.get(), [&](int) { kept.total = -100; });
    dropped.reset();
    event.Unsubscribe(&kept, &Counter::Add);
    event.Raise(5);
    EXPECT_EQ(kept.total, 10);
}

TEST_F(EventTest, AHandlerMayThrowOrDestroyTheEvent) {
    auto event = std::make_unique<Event<int>>();
    Counter counter;
    event->Subscribe(&counter, [](int) { throw std::runtime_error("boom"); });
    // The event goes away in the middle of its own Raise, yet the handler after this one must
    // still get its call.
    event->Subscribe(&counter, [&](int) { event.reset(); });
    event->Subscribe(&counter, &Counter::Add);
    event->Raise(1);
    EXPECT_EQ(counter.total, 1);
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("boom"));
}

TEST_F(EventTest, ARaiseCallsTheListAsItWasAndMayRaiseAgain) {
    Event<int> event;
    Counter first, later;
    auto doomed = std::make_unique<Counter>();
    std::string heard;
    event.Subscribe(&first, [&](int depth) {
        heard += "first" + std::to_string(depth) + " ";
        // Only the outer raise goes on from here, or the handler would raise without end.
        if (depth > 0) return;
        event.Subscribe(&later, [&](int inner) { heard += "later" + std::to_string(inner) + " "; });
        event.Raise(1);
        // The inner raise has already reached this owner. The outer one has not, and must now skip
        // it, just as it skips the handler added after it began.
        doomed.reset();
    });
    event.Subscribe(doomed.get(), [&](int) { heard += "doomed "; });
    event.Raise(0);
    EXPECT_EQ(heard, "first0 first1 doomed later1 ");
}

}  // namespace
}  // namespace afterhours
