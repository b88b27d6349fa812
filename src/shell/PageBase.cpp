#include "shell/PageBase.h"

#include "platform/core/Input.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationControllerBase.h"
#include "shell/UIButtonGoBack.h"

namespace ss {

void PageBase::Awake() {
    NavigationControl::Awake();
    // The clip is the whole screen in the page's own units: a page under a scaled parent (the game fits
    // its design screen to the window) would otherwise be cut to a smaller rectangle.
    if (Panel* panel = GetNode().GetComponent<Panel>()) {
        const Vec3 s = GetNode().GetTransform().LossyScale();
        const float sx = s.x > 0 ? s.x : 1, sy = s.y > 0 ? s.y : 1;
        panel->SetClipping(
            {static_cast<float>(Screen::Width()) / sx, static_cast<float>(Screen::Height()) / sy});
    }
}

void PageBase::OnNavigatedToCompleted() {
    NavigationControl::OnNavigatedToCompleted();
    for (Widget* w : GetNode().GetComponentsInChildren<Widget>(true)) w->MarkAsChanged();
}

void PageBase::Update() {
    if (!Input::GetKeyDown(Key::Escape)) return;
    if (OfferPromotionOnBackKey()) return;
    const EntryPointBase* entry = EntryPointBase::Current.Get();
    if (entry && !entry->BackNavigationByEscape) return;
    GoBackLoadingType();
}

void PageBase::GoBackLoadingType() {
    auto& controller = EntryPointBase::NavigationController;
    if (!controller) return;
    const EntryPointBase* entry = EntryPointBase::Current.Get();
    if (!entry || entry->GoBackLoadType != GoBackType::ChildrenButtonBackType) {
        controller->GoBack();
        return;
    }
    const UIButtonGoBack* button = GetNode().GetComponentInChildren<UIButtonGoBack>(true);
    if (!button || button->LoadTypyDefault) {
        controller->GoBack();
        return;
    }
    controller->GoBack(std::any{}, button->LoadTypy);
}

}  // namespace ss
