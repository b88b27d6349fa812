#pragma once
// The balloon banner: a countdown 3, 2, 1 (0.7 s a step) while the button is held, the button swelling
// to 1.15 and shrinking back, and after release a wait of `MillisecondsBeforeHide` and a 0.7 s fade,
// after which the banner destroys itself and gives the button back its scale from before.

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "shell/UIChildLockBannerBase.h"

namespace ss {

class DispatcherTimer;
class Node;
class Storyboard;

class UIChildLockBannerBalloonBase : public UIChildLockBannerBase {
    SS_COMPONENT(UIChildLockBannerBalloonBase)

    Handle<Node> Background;
    Handle<Node> Text;
    /// Banner scale at the reference screen width (x used).
    Vec2 DefaultLocalScale{0.7f, 0.7f};
    /// Reference screen size (x used).
    Vec2 DefaultScreenSize{960, 540};
    int MillisecondsBeforeHide = 2000;

    void Show(UIButtonLockableBase& button) override;
    void Reattach(UIButtonLockableBase& button) override { Show(button); }
    void Restart(UIButtonLockableBase& button) override { Show(button); }
    void Finish() override;
    /// Stops and destroys the swell or shrink, and destroys the banner's node.
    void Kill();

    /// The button the banner belongs to, or nullptr.
    UIButtonLockableBase* CurrentButton() const { return _currentButton.Get(); }
    /// The countdown value shown (3, 2 or 1).
    unsigned CountdownValue() const { return countdown; }

  protected:
    virtual void Init() = 0;
    virtual void DrawBanner(UIButtonLockableBase& button) = 0;
    virtual void SetSeconds(unsigned seconds) = 0;
    virtual void SetSuffix(unsigned seconds) = 0;
    virtual void MakeRightBottom() = 0;
    virtual void MakeLeftBottom() = 0;
    virtual void MakeLeftTop() = 0;
    virtual void MakeRightTop() = 0;
    virtual void CreateHideAnimation() = 0;

    void Awake() override { Init(); }
    void OnDestroy() override;

    Handle<Storyboard> _hideStoryboard;
    Handle<Storyboard> _scalingStoryboard;
    Handle<DispatcherTimer> _timerBeforeHide;
    Handle<UIButtonLockableBase> _currentButton;
    Vec3 _initScaleOfButton{1, 1, 1};
    Handle<DispatcherTimer> _countdownTimer;

  private:
    void StartCountdown();
    void StopCountdown();
    void ScaleButton(float from, float to);
    unsigned countdown = 3;
};

}  // namespace ss
