/*
 * Adds a listener to the button's own Click at start that asks the navigation controller to go
 * back with TransitionKind; without a controller nothing happens.
 */
#include "shell/UIButtonGoBack.h"

#include "shell/EntryPointBase.h"
#include "shell/NavigationControllerBase.h"

namespace ss {

void UIButtonGoBack::Start() {
    UIButtonNavigationBase::Start();
    Click.Add([this](UIButtonSimpleBase&) {
        if (auto& controller = EntryPointBase::NavigationController)
            controller->GoBack(std::any{}, TransitionKind());
    });
}

}  // namespace ss
