#pragma once
// Base of the hand hints: a drawn hand shows a child what to do. The hint component sits on the child
// of a template's root; positions are applied to that root, so the hand's clips (run by the Animator
// on the hint node or below it) can move the hand inside it.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace ss {

class Animator;

class HandHintBase : public Component {
  public:
    /// The start point of the hint (world, or local to the root's parent when IsLocalPosition).
    Vec2 InitPosition{0, 0};
    /// When set, InitPosition is taken from this node's world position.
    Handle<Node> InitObject;
    bool IsLocalPosition = false;

    bool IsAnimating() const { return isAnimating; }

    virtual void Play() = 0;
    virtual void Stop() = 0;

  protected:
    HandHintBase();
    void Init(Vec2 from, bool isLocalPosition);
    /// Finds the hand's state machine on this node or below it.
    void Awake() override;
    /// Picks up a newly assigned InitObject.
    void Update() override;
    void OnDisable() override;

    /// The template's root: what positions move.
    Node& Root() const;
    /// Puts the root at `p` (z = 0) as a local or a world position.
    void PlaceRoot(Vec2 p) const;
    /// Puts `node` at `p` (z = 0) the same way.
    void Place(Node& node, Vec2 p) const;
    static Vec2 WorldXY(const Node& node);
    /// Re-reads InitPosition from InitObject when set.
    void RefreshInit();

    Handle<Animator> animator;
    bool isAnimating = false;

  private:
    Handle<Node> rememberedInit;
};

}  // namespace ss
