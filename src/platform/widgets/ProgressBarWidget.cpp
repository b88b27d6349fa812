/*
 * Clamps and snaps a value, sizes the foreground to match and reports changes through `onChange`.
 */
#include "platform/widgets/ProgressBarWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/Widget.h"

namespace ss {

ProgressBarWidget::ProgressBarWidget() = default;

void ProgressBarWidget::Awake() {
    ShowValue();
}

void ProgressBarWidget::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        // Both ends count as steps: with 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. Comparing
        // after snapping keeps small moves within a step from raising `onChange`.
        v = std::round(v * steps) / steps;
    }
    if (v == value) return;
    value = v;
    ShowValue();
    onChange.Invoke(value);
}

void ProgressBarWidget::ShowValue() {
    Widget* fg = foreground.Get();
    if (!fg) return;
    if (fullSize <= 0) fullSize = fg->Width();
    fg->SetPivot(Pivot::Left);
    fg->SetWidth(fullSize * value);
}

}  // namespace ss
