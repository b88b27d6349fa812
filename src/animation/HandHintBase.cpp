/*
 * Keeps a hint's start position and places its nodes with z set to 0, in local or world space as
 * IsLocalPosition says.
 */
#include "animation/HandHintBase.h"

#include "platform/anim/Animator.h"

namespace ss {

HandHintBase::HandHintBase() = default;

void HandHintBase::Init(Vec2 from, bool isLocalPosition) {
    isAnimating = false;
    InitPosition = from;
    IsLocalPosition = isLocalPosition;
}

void HandHintBase::Awake() {
    animator = Handle<Animator>(GetNode().GetComponentInChildren<Animator>(true));
}

void HandHintBase::Update() {
    // Reacts to a newly assigned InitObject only; RefreshInit re-reads one that has moved.
    if (InitObject && !(InitObject == rememberedInit)) {
        InitPosition = WorldXY(*InitObject);
        rememberedInit = InitObject;
    }
}

void HandHintBase::OnDisable() {
    Stop();
}

// Moving the parent carries the hint's own node along; a node without a parent is moved itself.
Node& HandHintBase::Root() const {
    Node* parent = GetNode().Parent();
    return parent ? *parent : GetNode();
}

void HandHintBase::PlaceRoot(Vec2 p) const {
    Place(Root(), p);
}

void HandHintBase::Place(Node& node, Vec2 p) const {
    if (IsLocalPosition) {
        node.GetTransform().SetLocalPosition({p.x, p.y, 0});
    } else {
        node.GetTransform().SetPosition({p.x, p.y, 0});
    }
}

Vec2 HandHintBase::WorldXY(const Node& node) {
    const Vec3 p = node.GetTransform().Position();
    return {p.x, p.y};
}

void HandHintBase::RefreshInit() {
    if (InitObject) InitPosition = WorldXY(*InitObject);
}

}  // namespace ss
