#pragma once
// The page history and the navigation requests every controller answers. The history is class-wide:
// one for the whole application.

#include <any>
#include <vector>

#include "platform/core/Handle.h"
#include "shell/IPageBaseLink.h"
#include "shell/LoadPage.h"

namespace ss {

class NavigationControl;

class NavigationControllerBase {
  public:
    virtual ~NavigationControllerBase() = default;

    /// The history: entry 0 is the first page. Entries read empty once their page is destroyed.
    static std::vector<Handle<NavigationControl>> Pages;
    /// Index of the current page in `Pages`.
    static int CurrentPageIndex;
    /// Empties the history and sets the index to 0 (tests, a new run in the same process).
    static void ResetHistory();

    /// The page at `CurrentPageIndex`, or nullptr.
    virtual NavigationControl* ActivPage() = 0;
    /// The current index is above 0, or the first page has an open popup.
    virtual bool CanGoBack() = 0;
    virtual void NavitageTo(IPageBaseLink& nextPage);
    virtual void NavitageTo(IPageBaseLink& nextPage, std::any newPageArgs) = 0;
    virtual void NavitageTo(IPageBaseLink& nextPage, std::any newPageArgs, LoadPage loadType) = 0;
    virtual void GoBack();
    /// Writes "quit" to the log and asks the application to quit.
    virtual void QuitApplication();
    /// The navigated-to-completed call of the active page (the application has started).
    virtual void RunStartPage();
    virtual void GoToStartPage() = 0;
    virtual void GoToStartPage(LoadPage loadType) = 0;
    virtual void GoBack(std::any prevPageArgs) = 0;
    virtual void GoBack(std::any prevPageArgs, LoadPage loadType) = 0;

    /// The entry's `LoadTypeBase`, or `Scrolling` without an entry.
    static LoadPage DefaultLoadType();

  protected:
    explicit NavigationControllerBase(IPageBaseLink& startPageLink);
    /// The page's navigated-to call with no argument.
    void InitStartPage(NavigationControl& startPage);

    IPageBaseLink* startPageLink;  // not owning: the page is a component of the scene
};

}  // namespace ss
