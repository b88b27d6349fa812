#include "shell/PageBase.h"

#include "platform/app/Screen.h"
#include "platform/core/Input.h"
#include "platform/core/Node.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationControllerBase.h"
#include "shell/UIButtonGoBack.h"

namespace ss {

void PageBase::Awake() {
    NavigationControl::Awake();
    if (Panel* panel = GetNode().GetComponent<Panel>())
        panel->SetClipping({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

void PageBase::OnNavigatedToCompleted() {
    NavigationControl::OnNavigatedToCompleted();
    for (Widget* w : GetNode().GetComponentsInChildren<Widget>(true)) w->MarkAsChanged();
}

void PageBase::Update() {
    if (!Input::GetKeyDown(Key::Escape)) return;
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
