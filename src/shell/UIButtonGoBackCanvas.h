#pragma once

#include "platform/canvas/IPointerClickHandler.h"
#include "shell/UIButtonNavigationBase.h"

namespace ss {

/// A back button on a canvas: when the engine's UI event system reports a click on it, goes back
/// through the loading page, always. Its lockable settings and `Click` are not involved, and taps of
/// the widget toolkit do not reach it.
class UIButtonGoBackCanvas : public UIButtonNavigationBase, public IPointerClickHandler {
    SS_COMPONENT(UIButtonGoBackCanvas)

    /// The click handler.
    virtual void OnPointerClick();

    void OnPointerClick(const PointerEventData&) final { OnPointerClick(); }
    void OnClick() override {}
    void OnPress(bool) override {}
    void OnDragOut() override {}
};

}  // namespace ss
