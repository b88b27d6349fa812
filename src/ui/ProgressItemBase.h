#pragma once
// A star of a progress bar: empty, filled, or filled with an animation when newly reached.

#include "platform/core/Component.h"

namespace ss {

class ProgressItemBase : public Component {
    SS_COMPONENT(ProgressItemBase)

    virtual void SetFill() {}
    virtual void AnimateFill() {}
    virtual void SetEmpty() {}
    /// Size in the star's local units.
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    void IsFirst(bool value) { _isFirst = value; }
    void IsLast(bool value) { _isLast = value; }

  protected:
    bool _isFirst = false;
    bool _isLast = false;
};

}  // namespace ss
