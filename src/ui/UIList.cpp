/*
 * Places children end to end along one axis, using their collider sizes. OnReposition collects
 * them, sorts them if asked and sets their positions. Start runs the first layout; Update runs
 * another when one is requested, or every frame when RunOnlyOnce is off.
 */
#include "ui/UIList.h"

#include <algorithm>
#include <vector>

#include "platform/core/Node.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/ScrollView.h"

namespace ss {

void UIList::Start() {
    mStarted = true;
    const bool smooth = animateSmoothly;
    animateSmoothly = false;
    OnReposition();
    animateSmoothly = smooth;
}

void UIList::Update() {
    if (!RunOnlyOnce || Reposition) OnReposition();
}

void UIList::OnReposition() {
    if (!mStarted) {
        // A call before Start is only remembered; the layout in Start then fulfils it and clears
        // the flag.
        Reposition = true;
        return;
    }
    Reposition = false;
    Node& node = GetNode();
    std::vector<Node*> children;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (sorted && hideInactive && !child.ActiveSelf()) continue;
        children.push_back(&child);
    }
    // Equal names keep their child order. Names compare as text, so "Item10" comes before "Item2".
    if (sorted)
        std::stable_sort(children.begin(), children.end(),
                         [](const Node* a, const Node* b) { return a->Name() < b->Name(); });

    float ox = 0, oy = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Node& child = *children[i];
        if (!child.ActiveSelf() && hideInactive) continue;
        const BoxCollider* box = child.GetComponent<BoxCollider>();
        // A child without a box keeps its position and takes no space.
        if (!box) continue;
        const float a = box->size.x, b = box->size.y;
        const float z = child.GetTransform().LocalPosition().z;
        // Starting half a box back puts the first centre at 0. With heights 40 and 60, oy runs
        // from -20 to 20, so the centres are at y 0 and -50 and the boxes meet at -20.
        if (i == 0) {
            if (arrangement == Arrangement::Vertical)
                oy = -b / 2;
            else
                ox = -a / 2;
        }
        child.GetTransform().SetLocalPosition({ox + a / 2, -(oy + b / 2), z});
        if (arrangement == Arrangement::Vertical)
            oy += b;
        else
            ox += a;
    }
    // The scroll view shows the new length; the content stays where the user scrolled it.
    if (ScrollView* scroll = node.GetComponentInParent<ScrollView>()) scroll->UpdateScrollbars();
}

}  // namespace ss
