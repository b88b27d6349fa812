#pragma once
// Sizes the widget on its node (or, without one, the node's scale) to a fraction of a container: the
// container widget, or the screen when none is set. Disable the component to stop it.
// Also holds the fit helpers used by layout code.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace ss {

class Widget;

class Stretch : public Component {
    SS_COMPONENT(Stretch)
    Stretch();

    enum class Style { None, Horizontal, Vertical, Both };
    Style style = Style::Both;
    Vec2 relativeSize{1, 1};
    /// Added to the stretched size (world units).
    Vec2 borderPadding{0, 0};
    Handle<Widget> container;
    bool runOnlyOnce = false;

    void Apply();

    /// The largest scale at which `child` fits inside `parent`.
    static float FindScaleCoefficientUniform(Vec2 parentSize, Vec2 childSize);
    /// The smallest scale at which `child` covers `parent`.
    static float FindScaleCoefficientUniformToFill(Vec2 parentSize, Vec2 childSize);
    /// The screen size in pixels, captured at the first call.
    static Vec2 ScreenSize();
    /// Forgets the captured size; the next ScreenSize() captures it again (tests, a new run).
    static void ResetScreenSize();
    static float FindLayoutScaleCoefficient(Vec2 layout);

  protected:
    void Start() override { Apply(); }
    void Update() override {
        if (!runOnlyOnce) Apply();
    }
};

}  // namespace ss
