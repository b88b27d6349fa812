/*
 * Connects the start page to the start of the application. EntryPointBase::Start calls back into
 * InitNavigationController, so the controller exists before the page's load event is subscribed
 * to; that event then leads to OnAppStarted.
 */
#include "wiring/ApplicationBase.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "popups/NotifyManager.h"
#include "shell/PageBase.h"
#include "shell/UIButtonLockable.h"
#include "shell/UIButtonSimple.h"
#include "wiring/NavigationController.h"

namespace ss {

UIButtonSimpleBase* ApplicationBase::CreateUiButtonSimple(Node& node) {
    return &node.AddComponent<UIButtonSimple>();
}

UIButtonSimpleBase* ApplicationBase::CreateUiButtonLockable(Node& node) {
    return &node.AddComponent<UIButtonLockable>();
}

NavigationControllerBase* ApplicationBase::InitNavigationController() {
    PageBase* page = StartPage.Get();
    if (!page) {
        ss::Log::Error("ApplicationBase: no start page to navigate to");
        return nullptr;
    }
    auto controller = std::make_shared<ss::NavigationController>(*page);
    NavigationController = controller;
    // The shared slot owns the controller; the caller gets a borrowed pointer.
    return controller.get();
}

// A node without a page clears the slot instead of keeping the previous page.
void ApplicationBase::SetStartPage(Node& node) {
    if (PageBase* page = node.GetComponent<PageBase>())
        StartPage = Handle<PageBase>(*page);
    else
        StartPage.Reset();
}

void ApplicationBase::Start() {
    EntryPointBase::Start();
    // Awake may have cleared this flag when the splash could not be made, and then the start page
    // takes over.
    if (ShowSplashScreen) return;
    // Never removed: every later arrival on the start page starts the application again.
    if (PageBase* page = StartPage.Get()) page->OnPageLoaded.Add(this, &ApplicationBase::OnStartPageLoaded);
}

void ApplicationBase::OnStartPageLoaded(NavigationControl& /*page*/) {
    OnAppStarted();
}

void ApplicationBase::OnAppStarted() {
    EntryPointBase::OnAppStarted();
    // Comes after the base step, so the start page has been run before any popup is asked for.
    if (InitAppNotifyManager) InitAppNotifyManager->ShowPopUps();
}

}  // namespace ss
