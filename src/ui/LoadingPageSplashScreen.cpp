/*
 * Counts renderings and updates since enabling, and runs the callback once both have reached one.
 */
#include "ui/LoadingPageSplashScreen.h"

#include "platform/core/Node.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {

void LoadingPageSplashScreen::OnPostRender() {
    if (_renderCount == -1) return;
    // Drawn only as part of an enabled widget scene.
    const WidgetRoot* root = GetNode().GetComponentInParent<WidgetRoot>();
    if (root && root->IsActiveAndEnabled()) _renderCount += 1;
}

void LoadingPageSplashScreen::Update() {
    if (_updateCount == -1) return;
    _updateCount += 1;
    if (_updateCount >= 1 && _renderCount >= 1) {
        // Both counters are parked before the callback runs, so a re-enabling inside it can reset
        // them without being overwritten.
        _renderCount = -1;
        _updateCount = -1;
        if (auto action = OnRenderFirstly) action();
    }
}

}  // namespace ss
