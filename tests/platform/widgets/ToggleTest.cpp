/*
 * Checks exclusivity inside a toggle group and the notification of changes. The second test counts
 * calls through an operation registered by name beside a plain onChange subscriber, so both routes
 * are compared after the same Set. The named operation gets no toggle as an argument and finds the
 * calling one through Toggle::Current().
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/Toggle.h"

namespace ss {
namespace {

class Listener : public Component {
    SS_COMPONENT(Listener)
    int changes = 0;
    bool lastValue = false;
};

class Toggles : public WidgetFixture {
  protected:
    // Group 0 means no group: such a toggle goes off again on a second tap, while toggles that
    // share group 1 exclude one another.
    Toggle& Make(const std::string& name, int group) {
        Toggle& t = root->CreateChild(name).AddComponent<Toggle>();
        t.group = group;
        return t;
    }
};

TEST_F(Toggles, GroupIsExclusiveAndTapCannotClearIt) {
    Toggle& a = Make("a", 1);
    Toggle& b = Make("b", 1);
    Toggle& other = Make("other", 2);
    other.Set(true);
    a.Set(true);
    b.OnClick();
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_TRUE(other.Value());
    b.OnClick();  // the last one on in its group stays on
    EXPECT_TRUE(b.Value());
    Toggle& free = Make("free", 0);
    free.OnClick();
    free.OnClick();
    EXPECT_FALSE(free.Value());
}

TEST_F(Toggles, NamedCallbacksRunOnChangeAndMissingOnesAreLogged) {
    Reflection::Register<Listener>("Listener").Method("OnCheckBoxValueChanged", [](Listener& l) {
        ++l.changes;
        l.lastValue = Toggle::Current() && Toggle::Current()->Value();
    });
    Toggle& t = Make("t", 0);
    Listener& l = root->CreateChild("listener").AddComponent<Listener>();
    t.AddChangeCallback(l, "OnCheckBoxValueChanged");
    t.AddChangeCallback(l, "OnCheckBoxValueChanged");  // not doubled
    int events = 0;
    t.onChange.Add([&](bool) { ++events; });

    t.Set(true);
    t.Set(true);  // no change, no call
    EXPECT_EQ(l.changes, 1);
    EXPECT_TRUE(l.lastValue);
    EXPECT_EQ(events, 1);
    t.Set(false, false);  // silent
    EXPECT_EQ(l.changes, 1);

    LogCapture log;
    t.AddChangeCallback(l, "Nope");
    // The silent Set left the value false, so this is a real change and the count goes from 1 to
    // 2. The unknown name added just before does not stop the good callback.
    t.Set(true);
    EXPECT_EQ(l.changes, 2);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "has no operation 'Nope'"), 1);
    t.RemoveAllChangeCallbacks();
    t.Set(false);
    EXPECT_EQ(l.changes, 2);
}

}  // namespace
}  // namespace ss
