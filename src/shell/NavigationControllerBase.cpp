/*
 * Keeps the class-wide page history and fills in defaults for the short navigation calls. These
 * forward an empty argument, and for forward moves the default transition, to the overloads that a
 * derived controller implements.
 */
#include "shell/NavigationControllerBase.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationControl.h"

namespace ss {

std::vector<Handle<NavigationControl>> NavigationControllerBase::Pages;
int NavigationControllerBase::CurrentPageIndex = 0;

void NavigationControllerBase::ResetHistory() {
    Pages.clear();
    // Reset together with the list, so the index can't point past it.
    CurrentPageIndex = 0;
}

// Stores only the address, so the link must outlive the controller.
NavigationControllerBase::NavigationControllerBase(IPageBaseLink& link) : startPageLink(&link) {}

void NavigationControllerBase::NavitageTo(IPageBaseLink& nextPage) {
    NavitageTo(nextPage, std::any{}, DefaultLoadType());
}

void NavigationControllerBase::GoBack() {
    GoBack(std::any{});
}

void NavigationControllerBase::QuitApplication() {
    Log::Info("quit");
    Application::Quit();
}

void NavigationControllerBase::RunStartPage() {
    if (NavigationControl* page = ActivPage()) page->OnNavigatedToCompleted();
}

void NavigationControllerBase::InitStartPage(NavigationControl& startPage) {
    startPage.OnNavigatedTo(std::any{});
}

LoadPage NavigationControllerBase::DefaultLoadType() {
    const EntryPointBase* entry = EntryPointBase::Current.Get();
    return entry ? entry->LoadTypeBase : LoadPage::Scrolling;
}

}  // namespace ss
