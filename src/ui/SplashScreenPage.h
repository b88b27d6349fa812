#pragma once
// The widget-toolkit splash page: its panel's opacity follows the fade; when it is removed, its picture
// is taken out of the background and handed to `UnloadPicture`.

#include <functional>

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

    /// Releases the splash picture once the page is gone; empty until the resource loader installs its
    /// unloading.
    static std::function<void(Texture&)> UnloadPicture;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void OnTick(const AnimationValue& value);
    Handle<Panel> _panel;
};

}  // namespace ss
