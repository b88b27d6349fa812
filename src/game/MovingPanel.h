#pragma once
// The sliding panel that carries the counting check boxes: slides in and out from wherever it is.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class Transform;
class TweenPosition;
class WidgetCamera;

class MovingPanel : public Component {
    SS_COMPONENT(MovingPanel)
    MovingPanel();

    /// Set when the scene is built; the first camera of the scene when not set.
    Handle<WidgetCamera> guiCamera;
    /// The position tweener's start and end heights as built, in local units (read from the tweener).
    float fromY = 440;
    float toY = 0;
    Handle<TweenPosition> tweenPosition;

    /// Bound: slides in when at (or beyond) the start height, otherwise slides out.
    void MovePanel();
    /// Slides back to the start.
    void MoveDefault();
    /// Restores the tweener's heights as built.
    void SetDefaultTweenValue();
    /// True while the panel is in, or sliding in: away from its start and not on its way back.
    bool IsShown() const;

  protected:
    void Awake() override;

  private:
    float LocalY() const;
    Transform* _transform = nullptr;  // this node's own transform
};

}  // namespace ss
