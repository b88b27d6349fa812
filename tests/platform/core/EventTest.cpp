/*
 * Checks how Event keeps its listeners when the same handler is registered twice, when a handler
 * removes another listener in the middle of an Invoke, and when a target component is destroyed
 * between two raises. Handlers add to plain counters, so a skipped or repeated call shows as a
 * wrong total.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"

namespace ss {
namespace {

struct Counter {
    int hits = 0;
    void Hit(int n) { hits += n; }
};

TEST(Event, RemovingAMemberHandlerRemovesOneRegistration) {
    Event<int> ev;
    Counter c;
    ev.Add(&c, &Counter::Hit);
    ev.Add(&c, &Counter::Hit);
    ev.Invoke(1);
    EXPECT_EQ(c.hits, 2);
    EXPECT_TRUE(ev.Remove(&c, &Counter::Hit));
    ev.Invoke(1);
    EXPECT_EQ(c.hits, 3);
    EXPECT_TRUE(ev.Remove(&c, &Counter::Hit));
    EXPECT_FALSE(ev.HasListeners());
    ev.Invoke(1);  // raising an empty event does nothing
    EXPECT_EQ(c.hits, 3);
}

TEST(Event, HandlersMayRemoveListenersWhileRaised) {
    Event<> ev;
    int first = 0, second = 0;
    ListenerId secondId = 0;
    ev.Add([&] {
        ++first;
        // Captured by reference because the id is assigned only after this handler is added; when
        // Invoke runs it is already set.
        ev.Remove(secondId);
    });
    secondId = ev.Add([&] { ++second; });
    ev.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

struct Listener : Component {
    explicit Listener(int& counter) : hits(counter) {}
    // Refers to the test's own int, so the count can still be read once the component is gone.
    int& hits;
    void Hit() { ++hits; }
};

TEST(Event, DestroyedComponentTargetsAreSkipped) {
    Engine engine;
    Event<> ev;
    Node& n = engine.CreateNode("n");
    int hits = 0;
    auto& l = n.AddComponent<Listener>(hits);
    ev.Add(&l, &Listener::Hit);
    ev.Invoke();
    EXPECT_EQ(hits, 1);
    engine.Destroy(n);
    engine.Step(0.02f);
    ev.Invoke();  // must not call into the destroyed listener
    EXPECT_EQ(hits, 1);
}

}  // namespace
}  // namespace ss
