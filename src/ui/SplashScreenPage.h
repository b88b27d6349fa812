#pragma once
// The widget-toolkit splash page: its panel's opacity follows the fade; when it is removed, its picture
// is taken out of the background and released from memory (unless something else still shows it).

#include "platform/core/Handle.h"
#include "ui/SplashScreenPageBase.h"

namespace ss {

class Panel;
class TextureWidget;

class SplashScreenPage : public SplashScreenPageBase {
    SS_COMPONENT(SplashScreenPage)

    Handle<TextureWidget> Background;
    Handle<TextureWidget> LoadingTexture;

    void FinalizeSpalsh() override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void OnTick(const AnimationValue& value);
    Handle<Panel> _panel;
};

}  // namespace ss
