/*
 * Checks the helpers that add, remove and destroy child nodes, and the lookup of a component by an
 * interface, on a live engine. Tests that add from a template share one whose builder sets a
 * placement, a component and a child, then look for these on the copy. Awake reports through a
 * list shared by the tests and emptied before each. Where destruction is deferred, a test steps
 * the engine one frame to see it through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/NodeExtendetMethods.h"
#include "effects/NodeExtensions.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"

namespace ss {
namespace {

// One entry per Awake, in order, so comparing the whole list also catches a second Awake.
std::vector<std::string> seen;

class Badge : public Component {
    SS_COMPONENT(Badge)
    std::string caption;

  protected:
    // Awake must see what the template's builder set.
    void Awake() override { seen.push_back(caption); }
};

// Not a Component itself: a node can hold one only through a component that also derives from it,
// as Button does.
class Clickable {
  public:
    virtual ~Clickable() = default;
};
class Button : public Component, public Clickable {
    SS_COMPONENT(Button)
};

class NodeExtendetMethodsTest : public ::testing::Test {
  protected:
    void SetUp() override { seen.clear(); }
    // The play flag is static and outlives the fixture's engine, so a test that clears it would
    // change how later tests destroy nodes.
    void TearDown() override { Application::SetPlaying(true); }

    Engine engine;
    // Position, rotation and scale all differ from the defaults, so a reset shows in each. The
    // caption is assigned after AddComponent returns: "star" reaches Awake only if Awake waits for
    // the builder to finish.
    ObjectTemplate badge{"Badge", [](Node& root) {
                             root.GetTransform().SetLocal({5, 6, 0}, Quat::FromEuler({0, 0, 30}), {2, 2, 2});
                             root.AddComponent<Badge>().caption = "star";
                             root.CreateChild("Icon");
                         }};
};

TEST_F(NodeExtendetMethodsTest, AddChildResetsLocalPlacementAndTakesTheParentsLayer) {
    Node& parent = engine.CreateNode("Panel");
    // Differs from the 0 expected of the Icon child, which tells an inherited layer from an
    // untouched one.
    parent.SetLayer(5);
    parent.GetTransform().SetLocal({100, 0, 0}, Quat::Identity(), {3, 3, 3});

    Node* child = NodeExtendetMethods::AddChild(&parent, &badge);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Parent(), &parent);
    EXPECT_EQ(child->Name(), "Badge");
    EXPECT_EQ(child->Layer(), 5);
    EXPECT_EQ(child->Child(0).Layer(), 0);  // only the root takes the layer
    EXPECT_EQ(child->GetTransform().LocalPosition(), Vec3::Zero());
    EXPECT_EQ(child->GetTransform().LocalRotation(), Quat::Identity());
    EXPECT_EQ(child->GetTransform().LocalScale(), Vec3::One());
    EXPECT_EQ(seen, std::vector<std::string>{"star"});
    EXPECT_EQ(engine.RootCount(), 1u);  // nothing left of the staging
}

TEST_F(NodeExtendetMethodsTest, AddChildWithoutParentKeepsTheTemplatesPlacement) {
    Node* copy = NodeExtendetMethods::AddChild(nullptr, &badge);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), Vec3(5, 6, 0));
    EXPECT_EQ(copy->GetTransform().LocalScale(), Vec3(2, 2, 2));
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(NodeExtendetMethods::AddChild(nullptr, nullptr), nullptr);
}

TEST_F(NodeExtendetMethodsTest, AddChildByComponentAnswersTheNewComponent) {
    Node& parent = engine.CreateNode("Panel");
    Badge* b = NodeExtendetMethods::AddChildByComponent<Badge>(&parent, &badge);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(&b->GetNode(), &parent.Child(0));
    EXPECT_EQ(NodeExtendetMethods::AddChildByComponent<Button>(&parent, &badge), nullptr);
}

TEST_F(NodeExtendetMethodsTest, RemoveAllChildEmptiesTheNodeWithinTheCall) {
    Node& parent = engine.CreateNode("Rows");
    for (const char* name : {"a", "b", "c"}) parent.CreateChild(name);
    // A handle turns false once its node is destroyed, where a plain pointer would dangle; it
    // tells detached from destroyed.
    Handle<Node> first(parent.Child(0));
    NodeExtendetMethods::RemoveAllChild(parent);
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_TRUE(first);  // destroyed at the end of the frame
    engine.Step(1.0f / 60);
    EXPECT_FALSE(first);
}

TEST_F(NodeExtendetMethodsTest, RemoveAllChildOnANodeBeingDestroyedReturns) {
    Node& parent = engine.CreateNode("Rows");
    Node& inner = parent.CreateChild("inner");
    inner.CreateChild("a");
    engine.Destroy(parent);                      // the subtree is doomed, yet its nodes still detach at once
    NodeExtendetMethods::RemoveAllChild(inner);  // must not spin
    EXPECT_EQ(inner.ChildCount(), 0u);
    engine.Step(1.0f / 60);
}

TEST_F(NodeExtendetMethodsTest, RemoveTakesOnlyADirectChild) {
    Node& root = engine.CreateNode("Root");
    Node& a = root.CreateChild("a");
    Node& grandchild = a.CreateChild("g");
    root.CreateChild("b");
    // Neither a grandchild nor null changes anything: the counts stay 2 and 1.
    NodeExtendetMethods::Remove(root, &grandchild);
    NodeExtendetMethods::Remove(root, nullptr);
    EXPECT_EQ(root.ChildCount(), 2u);
    EXPECT_EQ(a.ChildCount(), 1u);
    NodeExtendetMethods::Remove(root, &a);
    ASSERT_EQ(root.ChildCount(), 1u);
    EXPECT_EQ(root.Child(0).Name(), "b");
}

TEST_F(NodeExtendetMethodsTest, DestroyOutsidePlayModeIsImmediate) {
    Node& root = engine.CreateNode("Root");
    Handle<Node> child(root.CreateChild("a"));
    // A bare nullptr has no pointee type; the cast supplies it. Null is passed while still in play
    // mode.
    NodeExtendetMethods::Destroy(static_cast<Node*>(nullptr));
    Application::SetPlaying(false);
    NodeExtendetMethods::Destroy(child.Get());
    // No Step comes before this check, so the destruction must have happened inside the call.
    EXPECT_FALSE(child);
    EXPECT_EQ(root.ChildCount(), 0u);
}

TEST_F(NodeExtendetMethodsTest, GetGenericComponentFindsAnInterface) {
    Node& node = engine.CreateNode("n");
    node.AddComponent<Badge>();
    EXPECT_EQ(NodeExtensions::GetGenericComponent<Clickable>(node), nullptr);
    Button& button = node.AddComponent<Button>();
    // The cast yields the address of the Clickable part, which can differ from that of the Button.
    EXPECT_EQ(NodeExtensions::GetGenericComponent<Clickable>(node), static_cast<Clickable*>(&button));
}

}  // namespace
}  // namespace ss
