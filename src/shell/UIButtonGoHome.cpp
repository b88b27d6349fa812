/*
 * Adds a listener to the button's own Click at start that asks the controller for the start page
 * with TransitionKind; without a controller nothing happens.
 */
#include "shell/UIButtonGoHome.h"

#include "shell/EntryPointBase.h"
#include "shell/NavigationControllerBase.h"

namespace ss {

void UIButtonGoHome::Start() {
    UIButtonNavigationBase::Start();
    Click.Add([this](UIButtonSimpleBase&) {
        if (auto& controller = EntryPointBase::NavigationController)
            controller->GoToStartPage(TransitionKind());
    });
}

}  // namespace ss
