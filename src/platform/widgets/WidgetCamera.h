#pragma once
// Touch dispatch for the widget scene. At the input stage of every frame it takes the frame's pointer
// events, finds the topmost enabled collider under each (highest panel depth, then highest widget depth,
// then the later one in the scene), and tells the touch handlers of that node (ITouchHandler):
//   Began: OnSelect, OnPress(true)        Moved: OnDrag(delta), OnDragOut / OnDragOver
//   Ended: OnPress(false), then OnClick when still over the pressed node and not dragged beyond the
//          click threshold. Mouse id 0 without a press gets OnHover.
// Drags (press and drag) also reach the nearest ScrollView above the pressed node.
// Only one camera dispatches: the first enabled one.

#include <map>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace ss {

class WidgetCamera : public Component {
    SS_COMPONENT(WidgetCamera)
    WidgetCamera();

    /// A touch that moved farther than this many screen pixels from where it went down is no click.
    float clickThreshold = 40;

    /// The topmost touchable node under a screen pixel, or nullptr.
    static Node* HitTest(Vec2 screenPixel);
    /// Centre of the node's collider (or widget, or position) in screen pixels.
    static Vec2 ScreenCenterOf(const Node& node);
    /// The screen position of the touch being dispatched (for handlers), and its id (INT_MIN when none).
    static Vec2 CurrentTouchPosition();
    static int CurrentTouchId();
    /// The node a touch last went down on (selection), or nullptr.
    static Node* Selected();
    /// The node held by touch `id`, or nullptr.
    Node* Pressed(int id) const;
    /// Touches (the mouse's press included) now holding a node, over every enabled camera; a touch
    /// that is lifting no longer counts while its release is dispatched.
    static std::size_t HeldTouchCount();

    /// Raised for every dispatched event with the hit node (may be null) before the handlers run.
    Event<const PointerEvent&, Node*> onPointer;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Touch {
        Handle<Node> pressed;
        Vec2 start, last;
        bool over = true;
        bool dragged = false;
    };
    void Dispatch();
    void HandleEvent(const PointerEvent& e);

    std::map<int, Touch> touches;
    Handle<Node> hovered;
    ListenerId inputListener = 0;
};

}  // namespace ss
