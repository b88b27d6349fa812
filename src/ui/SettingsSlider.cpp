/*
 * Converts between a value in Min..Max and a slider position in 0..1. Start places the slider from
 * the stored value and then listens to it, and each slide goes back through ValueAt into SetValue.
 */
#include "ui/SettingsSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "ui/Captions.h"

namespace ss {

float SettingsSlider::PositionOf(float value) const {
    // With Min 10 and Max 20, 15 gives 0.5. Equal bounds can give 0 / 0, a NaN that clamp would
    // pass on, hence the test below.
    const float p = (value - Min) / (Max - Min);
    return std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 1.0f);
}

float SettingsSlider::ValueAt(float position) const {
    const float p = std::isnan(position) ? 0.0f : std::clamp(position, 0.0f, 1.0f);
    return Min + (Max - Min) * p;
}

void SettingsSlider::Start() {
    if (std::fabs(Max - Min) < 0.01f) {
        Log::Error("Insert correct Max and Min.");
        return;
    }
    Slider* slider = GetNode().GetComponentInChildren<Slider>(true);
    if (!slider) {
        Log::Error("SettingsSlider '" + GetNode().Name() + "': can not find its Slider");
        return;
    }
    _uiSlider = Handle<Slider>(*slider);
    // Set before the handler is added, so placing the slider does not write the value back.
    slider->SetValue(PositionOf(Value()));
    slider->onChange.Add(this, &SettingsSlider::OnSlide);
    ss::Label* label = GetNode().GetComponentInChildren<ss::Label>(true);
    if (!label) {
        Log::Error("SettingsSlider '" + GetNode().Name() + "': can not find its Label");
        return;
    }
    _uiLabel = Handle<ss::Label>(*label);
    label->SetText(Label);
    Captions::Localize(*label, Label);
}

void SettingsSlider::OnSlide(float position) {
    SetValue(ValueAt(position));
}

}  // namespace ss
