/*
 * Turns pointer events into calls on touch handlers. OnEnable registers Dispatch at the input
 * stage; Dispatch passes the events one by one to HandleEvent, which hit-tests the scene and keeps
 * a Touch record per pointer id from Began to Ended. The selection, the current touch and the
 * camera list are shared by all cameras, while held touches and hover belong to one. Handlers can
 * change the scene while they run, so nodes and components are stored as handles and looked up
 * again between calls.
 */
#include "platform/widgets/WidgetCamera.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/DragScrollView.h"
#include "platform/widgets/ITouchHandler.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {
namespace {

Vec2 currentPosition;
// No touch is being dispatched (the mouse's id is -1).
constexpr int kNoTouch = INT_MIN;
int currentId = kNoTouch;
Handle<Node> selected;

// Depth-first search that keeps the best hit so far. Panel depth and clip are passed down by
// value, so a panel affects its own subtree and not its siblings.
struct HitSearch {
    Vec2 screen;
    Vec3 world;
    Node* best = nullptr;
    int bestPanel = INT_MIN, bestWidget = INT_MIN;

    void Walk(Node& node, const WidgetAffine& parent, int panelDepth, bool clipped, Rect clip) {
        if (!node.ActiveInHierarchy() || node.DestroyRequested()) return;
        const Transform& t = node.GetTransform();
        const WidgetAffine a = parent.Then(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
        // A node beyond the depth range takes its whole subtree out of the search.
        if (std::fabs(a.t.z) > WidgetRoot::kDepthRange) return;
        if (Panel* p = node.GetComponent<Panel>(); p && p->IsActiveAndEnabled()) {
            panelDepth = p->Depth();
            if (p->Clipping()) {
                const Vec2 s = p->ClipSize(), o = p->ClipOffset();
                const Vec3 c0 = a.Apply({o.x - s.x / 2, o.y - s.y / 2, 0});
                const Vec3 c1 = a.Apply({o.x + s.x / 2, o.y + s.y / 2, 0});
                // Screen y points down, so the mapped corners can arrive in swapped order; min and
                // fabs give a rectangle of positive size either way.
                Rect r{std::min(c0.x, c1.x), std::min(c0.y, c1.y), std::fabs(c1.x - c0.x),
                       std::fabs(c1.y - c0.y)};
                // Nested clips intersect: x spans 0..100 and 60..150 leave x = 60 with width 40.
                // Spans that do not meet get size 0 instead of a negative one.
                if (clipped) {
                    const float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
                    const float x1 = std::min(r.XMax(), clip.XMax()), y1 = std::min(r.YMax(), clip.YMax());
                    r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
                }
                clip = r;
                clipped = true;
            }
        }
        BoxCollider* box = node.GetComponent<BoxCollider>();
        if (box && box->IsActiveAndEnabled() && (!clipped || clip.Contains(screen)) &&
            box->ContainsWorldPoint(world)) {
            const Widget* w = node.GetComponent<Widget>();
            // Ranks a collider without a widget below widgets of ordinary depth when the panel
            // depth is equal.
            const int wd = w ? w->Depth() : INT_MIN + 1;
            // Later nodes in the walk win ties: they are drawn on top.
            if (panelDepth > bestPanel || (panelDepth == bestPanel && wd >= bestWidget)) {
                best = &node;
                bestPanel = panelDepth;
                bestWidget = wd;
            }
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) Walk(node.Child(i), a, panelDepth, clipped, clip);
    }
};

std::vector<Handle<Component>> HandlersOf(Node& node) {
    std::vector<Handle<Component>> out;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& c = node.ComponentAt(i);
        if (dynamic_cast<ITouchHandler*>(&c)) out.emplace_back(&c);
    }
    return out;
}

template <class F>
void Send(Node* node, F&& f) {
    if (!node) return;
    for (const Handle<Component>& h : HandlersOf(*node)) {
        Component* c = h.Get();
        // Checked for each call, since an earlier handler may have destroyed or disabled this
        // component. The cast succeeds because HandlersOf kept only components that implement the
        // interface.
        if (c && c->IsActiveAndEnabled()) f(*dynamic_cast<ITouchHandler*>(c));
    }
}

/// The scroll view above a node that has none of its own (drags bubble to it).
ScrollView* BubbleScroll(Node* node) {
    // A node with a scroll view or drag-to-scroll handling of its own does its scrolling itself.
    if (!node || node->GetComponent<ScrollView>() || node->GetComponent<DragScrollView>() || !node->Parent())
        return nullptr;
    ScrollView* s = node->Parent()->GetComponentInParent<ScrollView>();
    return s && s->IsActiveAndEnabled() ? s : nullptr;
}

std::vector<Handle<WidgetCamera>>& Cameras() {
    static std::vector<Handle<WidgetCamera>> cams;
    return cams;
}

}  // namespace

WidgetCamera::WidgetCamera() = default;

Node* WidgetCamera::HitTest(Vec2 screenPixel) {
    // One search spans all enabled roots, so their nodes compete by the same depths and a later
    // root wins ties. The world point is worked out anew for each root.
    HitSearch search;
    search.screen = screenPixel;
    for (WidgetRoot* root : WidgetRoot::EnabledRoots()) {
        search.world = root->ScreenToWorld(screenPixel);
        Node& rn = root->GetNode();
        WidgetAffine base = root->ScreenBase();
        // The walk applies each node's local transform; start from the root's parent placement.
        if (Node* up = rn.Parent()) {
            const Transform& pt = up->GetTransform();
            base = base.Then(pt.Position(), pt.Rotation(), pt.LossyScale());
        }
        search.Walk(rn, base, 0, false, {});
    }
    return search.best;
}

Vec2 WidgetCamera::ScreenCenterOf(const Node& node) {
    const WidgetRoot* root = WidgetRoot::Of(node);
    const Transform& t = node.GetTransform();
    Vec3 local{0, 0, 0};
    if (const BoxCollider* b = node.GetComponent<BoxCollider>()) {
        local = b->center;
        if (b->autoResizeToWidget)
            if (const Widget* w = node.GetComponent<Widget>()) local = Vec3(w->LocalRect().Center());
    } else if (const Widget* w = node.GetComponent<Widget>()) {
        local = Vec3(w->LocalRect().Center());
    }
    const Vec3 world = t.TransformPoint(local);
    // A node under no root has no screen mapping, so its world x and y are returned unchanged.
    return root ? root->WorldToScreen(world) : world.XY();
}

Vec2 WidgetCamera::CurrentTouchPosition() {
    return currentPosition;
}
int WidgetCamera::CurrentTouchId() {
    return currentId;
}
Node* WidgetCamera::Selected() {
    return selected.Get();
}

Node* WidgetCamera::Pressed(int id) const {
    auto it = touches.find(id);
    return it == touches.end() ? nullptr : it->second.pressed.Get();
}

std::size_t WidgetCamera::HeldTouchCount() {
    std::size_t n = 0;
    for (const auto& cam : Cameras())
        if (const WidgetCamera* c = cam.Get()) n += c->touches.size();
    return n;
}

void WidgetCamera::OnEnable() {
    Cameras().emplace_back(this);
    if (Engine* e = Engine::Current())
        inputListener = e->InputStage.Add([h = Handle<WidgetCamera>(this)] {
            if (WidgetCamera* cam = h.Get()) cam->Dispatch();
        });
}

void WidgetCamera::OnDisable() {
    std::erase_if(Cameras(), [this](const Handle<WidgetCamera>& h) { return !h || h.Get() == this; });
    if (Engine* e = Engine::Current()) e->InputStage.Remove(inputListener);
    inputListener = 0;
    // Held touches end without a click, so no handler stays pressed.
    for (auto& [id, t] : touches) Send(t.pressed.Get(), [](ITouchHandler& h) { h.OnPress(false); });
    touches.clear();
}

void WidgetCamera::Dispatch() {
    // OnEnable appends to the list, so the active camera that was enabled earliest dispatches. Any
    // other finds it here first and returns, which keeps an event from being handled twice.
    for (const Handle<WidgetCamera>& h : Cameras()) {
        if (h && h->IsActiveAndEnabled()) {
            if (h.Get() != this) return;
            break;
        }
    }
    const std::vector<PointerEvent> events = Input::PointerEvents();
    for (const PointerEvent& e : events) HandleEvent(e);
    // From here CurrentTouchId reports no touch; the position keeps its last value.
    currentId = kNoTouch;
}

void WidgetCamera::HandleEvent(const PointerEvent& e) {
    currentPosition = e.position;
    currentId = e.id;
    Node* hit = HitTest(e.position);
    onPointer.Invoke(e, hit);
    switch (e.phase) {
        case PointerPhase::Began: {
            // A Began for an id that is still held first releases the old node, without a click,
            // so its handlers are not left pressed.
            if (auto old = touches.find(e.id); old != touches.end()) {
                Send(old->second.pressed.Get(), [](ITouchHandler& h) { h.OnPress(false); });
                touches.erase(old);
            }
            // A touch on empty space has a null hit and clears the selection. During
            // OnSelect(false) Selected() still returns the old node; during OnSelect(true) it
            // returns the new one.
            if (selected.Get() != hit) {
                Send(selected.Get(), [](ITouchHandler& h) { h.OnSelect(false); });
                selected = Handle<Node>(hit);
                Send(hit, [](ITouchHandler& h) { h.OnSelect(true); });
            }
            if (!hit) return;
            // Recorded before OnPress(true) is sent, so Pressed and HeldTouchCount already include
            // this touch inside the handler.
            touches[e.id] = Touch{Handle<Node>(hit), e.position, e.position, true, false};
            Send(hit, [](ITouchHandler& h) { h.OnPress(true); });
            if (ScrollView* s = BubbleScroll(hit)) s->OnPress(true);
            return;
        }
        case PointerPhase::Moved: {
            auto it = touches.find(e.id);
            // Nothing is held by this id, for example because the press landed on empty space.
            // Only the mouse goes on to hover; a finger is ignored until its next Began.
            if (it == touches.end()) {
                if (e.id != Input::MouseId || hovered.Get() == hit) return;
                Send(hovered.Get(), [](ITouchHandler& h) { h.OnHover(false); });
                hovered = Handle<Node>(hit);
                Send(hit, [](ITouchHandler& h) { h.OnHover(true); });
                return;
            }
            Touch& t = it->second;
            Node* pressed = t.pressed.Get();
            const Vec2 delta = e.position - t.last;
            t.last = e.position;
            // Measured from where the touch went down, and never unset. With the threshold at 40,
            // moving from x = 100 to x = 141 marks a drag, and coming back to 100 still gives no
            // click.
            if ((e.position - t.start).Length() > clickThreshold) t.dragged = true;
            if (!pressed) return;
            if (delta.x != 0 || delta.y != 0) {
                Send(pressed, [delta](ITouchHandler& h) { h.OnDrag(delta); });
                // The handle is read again because an OnDrag handler may have destroyed the node.
                if (ScrollView* s = BubbleScroll(t.pressed.Get())) s->OnDrag(delta);
            }
            const bool over = hit == t.pressed.Get();
            // Compared with the stored state, so OnDragOver and OnDragOut are sent on a crossing
            // and not on every move.
            if (over != t.over) {
                t.over = over;
                if (over) {
                    Send(t.pressed.Get(), [](ITouchHandler& h) { h.OnDragOver(); });
                } else {
                    Send(t.pressed.Get(), [](ITouchHandler& h) { h.OnDragOut(); });
                }
            }
            return;
        }
        case PointerPhase::Ended: {
            auto it = touches.find(e.id);
            if (it == touches.end()) return;
            // Copied before the erase, which would leave a reference into the map dangling. The
            // record goes first so that release and click handlers see the touch as no longer
            // held.
            const Touch t = it->second;
            touches.erase(it);
            Node* pressed = t.pressed.Get();
            if (!pressed) return;
            Send(pressed, [](ITouchHandler& h) { h.OnPress(false); });
            if (ScrollView* s = BubbleScroll(t.pressed.Get())) s->OnPress(false);
            // The pressed node is looked up again, so one destroyed during its own release gets no
            // click. The test of `hit` matters then: a lost node reads as null and would equal a
            // null hit.
            if (hit == t.pressed.Get() && hit && !t.dragged) Send(hit, [](ITouchHandler& h) { h.OnClick(); });
            return;
        }
    }
}

}  // namespace ss
