#pragma once
// The widget-toolkit navigation controller: moves through the class-wide history with a 300 ms
// horizontal slide or a cut through the loading page. One transition at a time: requests that arrive
// while one runs are dropped.

#include <chrono>
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "shell/NavigationControllerBase.h"

namespace ss {

class Node;
class PageBase;

class NavigationController : public NavigationControllerBase {
  public:
    /// Makes the start page the only page of the history, activates it and runs its navigated-to call.
    explicit NavigationController(PageBase& startPage);

    static constexpr std::chrono::milliseconds NavigationAnimationDuration{300};
    enum class NaivgationDirection { Dismiss = -1, Present = 1 };

    /// True while a transition runs.
    bool IsNavigationRan = false;

    NavigationControl* ActivPage() override;
    bool CanGoBack() override;
    using NavigationControllerBase::GoBack;
    using NavigationControllerBase::NavitageTo;
    void NavitageTo(IPageBaseLink& nextPage, LoadPage loadType);
    void NavitageTo(IPageBaseLink& nextPage, std::any newPageArgs) override;
    void NavitageTo(IPageBaseLink& nextPage, std::any newPageArgs, LoadPage loadType) override;
    void GoToStartPage() override;
    void GoToStartPage(LoadPage loadType) override;
    void GoBack(std::any prevPageArgs) override;
    void GoBack(std::any prevPageArgs, LoadPage loadType) override;

    /// The pages of the running (or last) transition; empty when there is none.
    static Handle<NavigationControl> PageLeft;
    static Handle<NavigationControl> PageEntered;

  protected:
    /// Runs the transition of `loadType` between the two page nodes; any other kind does nothing.
    /// `leftIndex` is the history index the left page occupies (its entry is removed when going back).
    virtual void MakeNavigation(Node& currentPage, Node& nextPage, NaivgationDirection direction,
                                std::any newPageArgs, LoadPage loadType, int leftIndex);

  private:
    void Slide(Node& left, Node& entered, NaivgationDirection direction, std::any args, int leftIndex);
    void CutThroughLoadingPage(Node& left, Node& entered, NaivgationDirection direction, std::any args,
                               int leftIndex);
    void Cut(Node& left, Node& entered, NaivgationDirection direction, const std::any& args, int leftIndex);
    void ReenterInPlace(NavigationControl& page, const std::any& args);
    void OnEnteredPageLoaded(NavigationControl& page);
    static void RemoveLeftEntry(const NavigationControl* left, int leftIndex);

    Handle<PageBase> startPage;
    // Callbacks left in the scene check it, so a controller destroyed mid-transition is never called.
    std::shared_ptr<bool> aliveToken = std::make_shared<bool>(true);
    ListenerId pageLoadedListener = 0;
    Handle<NavigationControl> pageLoadedSource;
};

}  // namespace ss
