/*
 * Looks up the page on TargetPanel once at start and navigates to it on Click with the button's
 * transition. A target without a page is logged, and clicks then do nothing.
 */
#include "shell/UIButtonNavigateTo.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationControllerBase.h"
#include "shell/PageBase.h"

namespace ss {

void UIButtonNavigateTo::Start() {
    PageBase* page = TargetPanel ? TargetPanel->GetComponent<PageBase>() : nullptr;
    if (!page)
        Log::Error("UIButtonNavigateTo: the target '" +
                   (TargetPanel ? TargetPanel->Name() : std::string("none")) + "' of '" + GetNode().Name() +
                   "' has no page component");
    // Later changes of TargetPanel have no effect, since the click reads only this handle.
    target = Handle<PageBase>(page);
    Click.Add([this](UIButtonSimpleBase&) {
        PageBase* next = target.Get();
        if (!next) return;
        if (auto& controller = EntryPointBase::NavigationController)
            controller->NavitageTo(next->GetLink(), std::any{}, TransitionKind());
    });
    UIButtonNavigationBase::Start();
}

}  // namespace ss
