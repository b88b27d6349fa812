#pragma once
// A settings row with a slider for a value between Min and Max, and its caption.

#include <string>

#include "platform/core/Handle.h"
#include "ui/SettingsControlBase.h"

namespace ss {

class Label;
class Slider;

class SettingsSlider : public SettingsControlBase<float> {
    SS_COMPONENT(SettingsSlider)

    std::string Label;
    float Min = 0;
    float Max = 1;

    /// Where a value sits on the slider: (value - Min) / (Max - Min), clamped to 0..1.
    float PositionOf(float value) const;
    /// The value at a slider position (clamped to 0..1).
    float ValueAt(float position) const;

  protected:
    void Start() override;

  private:
    void OnSlide(float position);
    Handle<Slider> _uiSlider;
    Handle<ss::Label> _uiLabel;
};

}  // namespace ss
