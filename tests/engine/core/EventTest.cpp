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
    event->Subscribe(&counter, [&](int) { event.reset(); });
    event->Subscribe(&counter, &Counter::Add);
    event->Raise(1);
    EXPECT_EQ(counter.total, 1);
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("boom"));
}

}  // namespace
}  // namespace afterhours
