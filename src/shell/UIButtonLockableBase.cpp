#include "shell/UIButtonLockableBase.h"

#include "animation/DispatcherTimer.h"
#include "effects/NodeExtendetMethods.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "shell/EntryPointBase.h"
#include "ui/UIChildLockBannerBase.h"

namespace ss {

Handle<UIChildLockBannerBase> UIButtonLockableBase::currentBanner;
Handle<Node> UIButtonLockableBase::bannerOwner;
Handle<Node> UIButtonLockableBase::heldButton;
const ObjectTemplate* UIButtonLockableBase::bannerTemplate = nullptr;

UIChildLockBannerBase* UIButtonLockableBase::CurrentBanner() {
    return currentBanner.Get();
}
Node* UIButtonLockableBase::BannerOwner() {
    return bannerOwner.Get();
}
Node* UIButtonLockableBase::HeldButton() {
    return heldButton.Get();
}

void UIButtonLockableBase::ResetHoldState() {
    currentBanner.Reset();
    bannerOwner.Reset();
    heldButton.Reset();
    bannerTemplate = nullptr;
}

DispatcherTimer* UIButtonLockableBase::HoldTimer() const {
    return holdTimer.Get();
}

void UIButtonLockableBase::Start() {
    if (!UseChildLock) return;
    if (!ChildLockTemplate)
        if (const EntryPointBase* entry = EntryPointBase::Current.Get())
            ChildLockTemplate = entry->ChildLockTemplate;
    DispatcherTimer* timer = GetNode().GetComponent<DispatcherTimer>();
    if (!timer) timer = &GetNode().AddComponent<DispatcherTimer>();
    timer->Interval = std::chrono::milliseconds(UnlockHoldMilliseconds);
    holdTimer = Handle<DispatcherTimer>(timer);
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
    bannerTemplate = nullptr;
}

void UIButtonLockableBase::TuneBanner() {
    UIChildLockBannerBase* banner = currentBanner.Get();
    Node* owner = bannerOwner.Get();
    auto makeBanner = [this](bool keepTemplateLayer) -> UIChildLockBannerBase* {
        if (!ChildLockTemplate) return nullptr;
        Node& node = ChildLockTemplate->Instantiate(&GetNode(), true);
        const int layer = node.Layer();
        node.GetTransform().ResetLocal();
        node.SetLayer(keepTemplateLayer ? layer : GetNode().Layer());
        auto* made = node.GetComponent<UIChildLockBannerBase>();
        if (!made) {
            Log::Error("UIButtonLockable: the banner template has no banner component");
            NodeExtendetMethods::Destroy(&node);
            return nullptr;
        }
        currentBanner = Handle<UIChildLockBannerBase>(made);
        bannerTemplate = ChildLockTemplate;
        made->Show(*this);
        return made;
    };
    if (!banner && ShowBanner) {
        makeBanner(true);
    } else if (banner && owner != &GetNode() && ShowBanner) {
        if (bannerTemplate != ChildLockTemplate) {
            DestroyBanners();
            makeBanner(false);
        } else {
            banner->Reattach(*this);
        }
    } else if (banner && owner == &GetNode()) {
        banner->Restart(*this);
    }
    bannerOwner = Handle<Node>(GetNode());
}

void UIButtonLockableBase::CancelHold() {
    if (!UseChildLock) return;
    // Only the button that is held, or owns the banner, has something to cancel: another button being
    // disabled must not end the hold of the one under the finger.
    if (heldButton.Get() == &GetNode()) Unpress();
    if (bannerOwner.Get() == &GetNode()) DestroyBanners();
}

void UIButtonLockableBase::OnDisable() {
    CancelHold();
}

void UIButtonLockableBase::OnApplicationFocus(bool focused) {
    if (!focused) CancelHold();
}

}  // namespace ss
