#pragma once
// Drag-to-scroll: drags on its node (or on touchable nodes under it that have no scroll view of their
// own) move `content` inside the view (the panel's clip rectangle on this node, else its collider box).
// The content is kept covering the view; content smaller than the view rests at its top-left. After a
// release, the content glides on and slows down when `momentum` is set. Optional scroll bars show how far
// the content is scrolled. The mouse wheel over the view (or over anything under it that has no scroll
// view of its own) scrolls it too, by `wheelStep` local units per notch.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/widgets/ITouchHandler.h"

namespace ss {

class ProgressBarWidget;

class ScrollView : public Component, public ITouchHandler {
    SS_COMPONENT(ScrollView)
    ScrollView();

    enum class Movement { Horizontal, Vertical, Both };
    Movement movement = Movement::Vertical;
    /// The moving node; the first child when not set.
    Handle<Node> content;
    bool momentum = true;
    /// Fraction of the glide speed kept per second.
    float dampen = 0.02f;
    /// Local units the content moves per notch of the mouse wheel.
    float wheelStep = 80;
    /// Set to how far the content is scrolled: 0 at its left (top) edge, 1 at its right (bottom) edge;
    /// 0 when the content fits the view. Optional.
    Handle<ProgressBarWidget> horizontalScrollBar;
    Handle<ProgressBarWidget> verticalScrollBar;

    /// Moves the content by local units and keeps it inside the bounds.
    void MoveContent(Vec2 delta);
    /// Pulls the content back inside the bounds.
    void RestrictWithinBounds();
    /// Puts the content at its start (top-left edge in the view) and stops any glide.
    void ScrollToStart();
    /// Shows the content's present place on the scroll bars, without moving it.
    void UpdateScrollbars();
    /// Content bounds in this node's local units (x, y bottom-left); empty without widgets.
    Rect ContentBounds() const;
    Rect ViewRect() const;

    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;

  protected:
    void Update() override;

  private:
    Node* Content() const;
    /// Whether the mouse is over this view and no scroll view nearer to what it points at.
    bool UnderMouse() const;
    Vec2 velocity{0, 0};
    bool pressed = false;
};

}  // namespace ss
