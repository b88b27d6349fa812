/*
 * Runs the hold-to-act cycle that subclasses drive through Press and Unpress. Start prepares a
 * timer on the button's node; its tick raises the action, stops the timer and removes the banner.
 * The banner, its owner and the held button are static, so each button compares the stored node
 * with its own before cancelling anything. TuneBanner decides whether a press creates, moves or
 * restarts the shared banner.
 */
#include "shell/UIButtonLockableBase.h"

#include "animation/DispatcherTimer.h"
#include "effects/NodeExtendetMethods.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "shell/EntryPointBase.h"
#include "shell/UIChildLockBannerBase.h"

namespace ss {

// A release clears heldButton but leaves the banner and its owner, so the next press can take over
// a banner that is still fading.
Handle<UIChildLockBannerBase> UIButtonLockableBase::currentBanner;
Handle<Node> UIButtonLockableBase::bannerOwner;
Handle<Node> UIButtonLockableBase::heldButton;

UIChildLockBannerBase* UIButtonLockableBase::CurrentBanner() {
    return currentBanner.Get();
}
Node* UIButtonLockableBase::BannerOwner() {
    return bannerOwner.Get();
}
Node* UIButtonLockableBase::HeldButton() {
    return heldButton.Get();
}

// Drops the handles only: no timer is stopped and no banner node is destroyed.
void UIButtonLockableBase::ResetHoldState() {
    currentBanner.Reset();
    bannerOwner.Reset();
    heldButton.Reset();
}

DispatcherTimer* UIButtonLockableBase::HoldTimer() const {
    return holdTimer.Get();
}

// UseChildLock and UnlockHoldMilliseconds must be set before this runs, since the timer is created
// and given its interval only here.
void UIButtonLockableBase::Start() {
    if (!UseChildLock) return;
    if (!ChildLockTemplate)
        if (const EntryPointBase* entry = EntryPointBase::Current.Get())
            ChildLockTemplate = entry->ChildLockTemplate;
    DispatcherTimer* timer = GetNode().GetComponent<DispatcherTimer>();
    if (!timer) timer = &GetNode().AddComponent<DispatcherTimer>();
    timer->Interval = std::chrono::milliseconds(UnlockHoldMilliseconds);
    holdTimer = Handle<DispatcherTimer>(timer);
    // The handle guards against a tick that arrives after the button is gone. Stopping the timer
    // makes one hold act once; heldButton stays set until the finger lifts.
    timer->Tick.Add([this, self = Handle<UIButtonLockableBase>(this)](DispatcherTimer& t) {
        if (!self) return;
        HandleUsersAction();
        t.Stop();
        DestroyBanners();
    });
}

void UIButtonLockableBase::DestroyBanners() {
    if (UIChildLockBannerBase* banner = currentBanner.Get()) {
        Node& node = banner->GetNode();
        node.SetActive(false);
        NodeExtendetMethods::Destroy(&node);
    }
    currentBanner.Reset();
    bannerOwner.Reset();
}

// Without a template the empty result matches no named banner type, so TuneBanner removes another
// button's banner and puts none in its place.
std::string_view UIButtonLockableBase::TemplateBannerType() const {
    if (!ChildLockTemplate) return {};
    const auto* banner = ChildLockTemplate->Prototype().GetComponent<UIChildLockBannerBase>();
    return banner ? banner->TypeName() : std::string_view{};
}

// Suppose button A was released and its banner still exists when B is pressed: with the same
// banner type it is reattached to B, with another type it is destroyed and B's template
// instantiated. Pressing A again restarts it.
void UIButtonLockableBase::TuneBanner() {
    UIChildLockBannerBase* banner = currentBanner.Get();
    Node* owner = bannerOwner.Get();
    // The banner keeps its template's layer, whichever case makes it.
    auto makeBanner = [this]() -> UIChildLockBannerBase* {
        if (!ChildLockTemplate) return nullptr;
        Node& node = ChildLockTemplate->Instantiate(&GetNode(), true);
        node.GetTransform().ResetLocal();
        auto* made = node.GetComponent<UIChildLockBannerBase>();
        if (!made) {
            Log::Error("UIButtonLockable: the banner template has no banner component");
            NodeExtendetMethods::Destroy(&node);
            return nullptr;
        }
        // Stored before Show, so code run by Show already finds the banner through CurrentBanner.
        currentBanner = Handle<UIChildLockBannerBase>(made);
        made->Show(*this);
        return made;
    };
    if (!banner && ShowBanner) {
        makeBanner();
    } else if (banner && owner != &GetNode() && ShowBanner) {
        if (banner->TypeName() != TemplateBannerType()) {
            DestroyBanners();
            makeBanner();
        } else {
            banner->Reattach(*this);
        }
    } else if (banner && owner == &GetNode()) {
        banner->Restart(*this);
    }
    // Set last because DestroyBanners, in the replacing case, clears the owner.
    bannerOwner = Handle<Node>(GetNode());
}

void UIButtonLockableBase::CancelHold() {
    if (!UseChildLock) return;
    // Only the button that is held, or owns the banner, has something to cancel: another button being
    // disabled must not end the hold of the one under the finger.
    if (heldButton.Get() == &GetNode()) Unpress();
    // Must follow Unpress, whose FinishBanner needs the banner and owner to enable the Stretch
    // again.
    if (bannerOwner.Get() == &GetNode()) DestroyBanners();
}

void UIButtonLockableBase::OnDisable() {
    CancelHold();
}

// Regaining focus resumes nothing; the hold has to start again with a new press.
void UIButtonLockableBase::OnApplicationFocus(bool focused) {
    if (!focused) CancelHold();
}

}  // namespace ss
