/*
 * Turns a canvas click into a back navigation through the loading page, or into nothing without a
 * controller.
 */
#include "shell/UIButtonGoBackCanvas.h"

#include "shell/EntryPointBase.h"
#include "shell/NavigationControllerBase.h"

namespace ss {

void UIButtonGoBackCanvas::OnPointerClick() {
    if (auto& controller = EntryPointBase::NavigationController)
        controller->GoBack(std::any{}, LoadPage::LoadingPage);
}

}  // namespace ss
