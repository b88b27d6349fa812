#pragma once
// A button that can require being held for `UnlockHoldMilliseconds` before it acts, showing the
// hold-to-unlock banner while held. Across the application at most one button is held and one banner
// exists; both are class-wide.

#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "shell/UIButtonSimpleBase.h"

namespace ss {

class DispatcherTimer;
class Node;
class ObjectTemplate;
class UIChildLockBannerBase;

class UIButtonLockableBase : public UIButtonSimpleBase {
    SS_COMPONENT(UIButtonLockableBase)

    /// The button acts only after being held.
    bool UseChildLock = false;
    bool ShowBanner = true;
    /// The banner template; the entry's `ChildLockTemplate` when left empty. Not owned.
    const ObjectTemplate* ChildLockTemplate = nullptr;
    /// Offset of the banner from the button, in button widths and heights.
    Vec2 ChildLockBannerShift{0, 0};
    int UnlockHoldMilliseconds = 2000;

    virtual void Press() {}
    virtual void Unpress() {}
    virtual void FinishBanner() {}

    /// Shows, moves or restarts the banner for this button.
    void TuneBanner();
    /// Deactivates and destroys the banner, if one exists, and forgets it and its owner.
    static void DestroyBanners();

    // Class-wide hold state.
    static UIChildLockBannerBase* CurrentBanner();
    static Node* BannerOwner();
    static Node* HeldButton();
    /// Forgets the hold state (tests).
    static void ResetHoldState();

  protected:
    void Start() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

    /// The hold timer set up at start, or nullptr.
    DispatcherTimer* HoldTimer() const;

    static Handle<UIChildLockBannerBase> currentBanner;
    static Handle<Node> bannerOwner;
    static Handle<Node> heldButton;

  private:
    void CancelHold();
    /// The type of the banner component of this button's template; empty without one.
    std::string_view TemplateBannerType() const;
    Handle<DispatcherTimer> holdTimer;
};

}  // namespace ss
