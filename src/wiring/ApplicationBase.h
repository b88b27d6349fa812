#pragma once
// The widget-toolkit application shell: knows the start page, creates the navigation controller on it and
// makes the framework's buttons. Without a splash page the application starts when the start page has
// loaded, and again on every later arrival there; once started, the start-up notifications are shown.

#include "platform/core/Handle.h"
#include "shell/EntryPointBase.h"

namespace ss {

class PageBase;

class ApplicationBase : public EntryPointBase {
    SS_COMPONENT(ApplicationBase)

    /// The first page.
    Handle<PageBase> StartPage;

    /// Adds a `UIButtonSimple` to the node.
    UIButtonSimpleBase* CreateUiButtonSimple(Node& node) override;
    /// Adds a `UIButtonLockable` to the node.
    UIButtonSimpleBase* CreateUiButtonLockable(Node& node) override;
    /// Creates a `NavigationController` on `StartPage` and fills the controller slot; nullptr (logged)
    /// without a start page.
    NavigationControllerBase* InitNavigationController() override;
    /// `StartPage` becomes the node's page.
    void SetStartPage(Node& node) override;
    /// The framework's application-started step, then the start-up queue is asked to show its popups.
    void OnAppStarted() override;

  protected:
    void Start() override;

  private:
    void OnStartPageLoaded(NavigationControl& page);
};

}  // namespace ss
