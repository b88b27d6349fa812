#pragma once
// The widget-toolkit balloon banner: digit and suffix sprites in a balloon that hangs off the button's
// edge towards the screen centre, mirrored by the quadrant the button sits in.

#include <functional>

#include "platform/core/Handle.h"
#include "ui/UIChildLockBannerBalloonBase.h"

namespace ss {

class Label;
class Panel;
class SpriteWidget;
class Widget;

class UIChildLockBannerBalloon : public UIChildLockBannerBalloonBase {
    SS_COMPONENT(UIChildLockBannerBalloon)

    Handle<SpriteWidget> Seconds;
    Handle<SpriteWidget> Suffix;
    /// The unit word as text, in place of the English suffix picture when the application's language has
    /// its own counted word ("{0} second" in the captions, with that language's plural forms).
    Handle<Label> SuffixText;

    Panel* GetPanel() const { return _panel.Get(); }

  protected:
    void Init() override;
    void DrawBanner(UIButtonLockableBase& button) override;
    void SetSeconds(unsigned seconds) override;
    void SetSuffix(unsigned seconds) override;
    void MakeRightBottom() override;
    void MakeLeftBottom() override;
    void MakeLeftTop() override;
    void MakeRightTop() override;
    void CreateHideAnimation() override;

  private:
    void Orient(Vec3 banner, Vec3 text, bool bottomEdge);
    Handle<Panel> _panel;
    /// World y of the button edge the balloon hangs from.
    std::function<float(const Widget* buttonWidget, const Node& buttonNode)> _getYPosition;
};

}  // namespace ss
