#pragma once
// The loading page: after each enabling it runs `OnRenderFirstly` once, in the first frame update that
// follows a rendering of the widget scene it belongs to, so that heavy loading starts only once the
// loading picture is on screen.

#include <functional>

#include "ui/LoadingPageSplashScreenBase.h"

namespace ss {

class LoadingPageSplashScreen : public LoadingPageSplashScreenBase {
    SS_COMPONENT(LoadingPageSplashScreen)

    std::function<void()> OnRenderFirstly;

    void Init() override {}

  protected:
    void OnEnable() override {
        _renderCount = 0;
        _updateCount = 0;
    }
    void OnPostRender() override;
    void Update() override;

  private:
    int _renderCount = 0;  // -1: reported
    int _updateCount = 0;  // -1: reported
};

}  // namespace ss
