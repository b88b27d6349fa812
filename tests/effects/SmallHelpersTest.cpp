// IdGenerator, EventSender, ListExtendedMethods, Extensions, TransformExtensions.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

#include "effects/EventSender.h"
#include "effects/Extensions.h"
#include "effects/IdGenerator.h"
#include "effects/ListExtendedMethods.h"
#include "effects/TransformExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace ss {
namespace {

TEST(IdGenerator, LargestKeyPlusOne) {
    // An empty map starts the ids at 1.
    EXPECT_EQ(IdGenerator::GetUniqueId(std::map<int, std::string>{}), 1);
    EXPECT_EQ(IdGenerator::GetUniqueId(std::map<int, std::string>{{3, "a"}, {7, "b"}}), 8);
    // This map has no key order, so the largest key has to be searched for and not read from the
    // end.
    EXPECT_EQ(IdGenerator::GetUniqueId(std::unordered_map<int, int>{{7, 0}, {3, 0}}), 8);
    // Negative keys follow the same rule, -5 + 1 = -4, and are not raised to 1.
    EXPECT_EQ(IdGenerator::GetUniqueId(std::map<int, int>{{-5, 0}}), -4);
}

TEST(IdGenerator, NoIdAboveTheLargestInt) {
    LogCapture log;
    // INT_MAX + 1 would overflow, which is undefined for a signed int, so the invalid id is
    // returned and one entry is logged.
    EXPECT_EQ(IdGenerator::GetUniqueId(std::map<int, int>{{INT_MAX, 0}}), IdGenerator::InvalidId);
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(EventSender, RaisesOnlyWhenSomeoneListens) {
    Event<int, std::string> clicked;
    EventSender::SendEvent(clicked, 1, "a");  // nobody listens: nothing happens
    const Event<int, std::string>* none = nullptr;
    EventSender::SendEvent(none, 1, "a");
    // An empty function counts as nobody listening, like the null event pointer above; calling it
    // directly would throw.
    std::function<void()> empty;
    EventSender::SendEvent(empty);

    std::vector<std::string> got;
    // Joins both arguments in one string, so each entry shows that they arrived together and in
    // order.
    clicked.Add([&](int n, std::string s) { got.push_back(std::to_string(n) + s); });
    EventSender::SendEvent(clicked, 2, "b");
    EventSender::SendEvent(&clicked, 3, "c");
    EXPECT_EQ(got, (std::vector<std::string>{"2b", "3c"}));

    Event<int, int, int, int> four;
    int sum = 0;
    four.Add([&](int a, int b, int c, int d) { sum = a + b + c + d; });
    EventSender::SendEvent(four, 1, 2, 3, 4);
    EXPECT_EQ(sum, 10);
}

TEST(ListExtendedMethods, ShuffleKeepsTheItemsAndMovesThem) {
    std::vector<int> items(50);
    // Distinct values, so any item that moves makes the vectors differ.
    std::iota(items.begin(), items.end(), 0);
    std::vector<int> shuffled = items;
    ListExtendedMethods::Shuffle(shuffled);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), items.begin()));
    EXPECT_NE(shuffled, items);  // 1 in 50! to fail by chance

    // With one item or none there is nothing to swap, and both calls must simply return.
    std::vector<int> one{7}, none;
    ListExtendedMethods::Shuffle(one);
    ListExtendedMethods::Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(ListExtendedMethods, GetRandomItemReachesEveryItem) {
    const std::vector<char> items{'a', 'b', 'c'};
    std::map<char, int> hits;
    // The map gains a key only for an item that was drawn, so its size is the number of items
    // reached. At even odds, missing a given one in 300 draws has a chance of (2/3)^300.
    for (int i = 0; i < 300; ++i) ++hits[ListExtendedMethods::GetRandomItem(items)];
    EXPECT_EQ(hits.size(), 3u);
}

TEST(Extensions, ForEachVisitsInOrder) {
    std::string seen;
    Extensions::ForEach(std::vector<char>{'a', 'b', 'c'}, [&](char c) { seen += c; });
    EXPECT_EQ(seen, "abc");
}

TEST(TransformExtensions, GlobalValuesUnderATransformedParent) {
    Engine engine;
    Node& parent = engine.CreateNode("p");
    // Moved, turned by 90 degrees and doubled in size, so mixing up local and global values would
    // show in each check.
    parent.GetTransform().SetLocal({10, 0, 0}, Quat::FromEuler({0, 0, 90}), {2, 2, 2});
    Node& child = parent.CreateChild("c");

    // The target lies 4 above the parent. Undoing the quarter turn gives (4, 0, 0), and halving
    // for the parent's scale gives the local position (2, 0, 0).
    TransformExtensions::SetGlobal(child.GetTransform(), Vec3(10, 4, 0), Vec3(0, 0, 0), Vec3(3, 3, 3));
    const Vec3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 4, 1e-4);
    // A w of 1 means no rotation in the world, so the child's own rotation cancels the parent's.
    EXPECT_NEAR(child.GetTransform().Rotation().w, 1, 1e-5);
    // The scale is the exception: it is set as the local value and not divided by the parent's 2.
    EXPECT_EQ(child.GetTransform().LocalScale(), Vec3(3, 3, 3));
    EXPECT_NEAR(TransformExtensions::GetDistanceTo(child.GetTransform(), parent.GetTransform()), 4, 1e-4);
    // The sides are 3 and 4, so the distance is 5.
    EXPECT_NEAR(TransformExtensions::GetDistanceTo(child.GetTransform(), Vec3(13, 0, 0)), 5, 1e-4);

    TransformExtensions::ResetGlobal(child.GetTransform());
    EXPECT_NEAR(child.GetTransform().Position().Length(), 0, 1e-4);
    EXPECT_EQ(child.GetTransform().LocalScale(), Vec3::One());
    TransformExtensions::ResetLocal(child.GetTransform());
    // A zero local position puts the child on its parent's origin.
    EXPECT_EQ(child.GetTransform().Position(), Vec3(10, 0, 0));
}

}  // namespace
}  // namespace ss
