/*
 * Moves between pages along a history, Pages, in which CurrentPageIndex marks the page shown.
 * Forward moves add an entry, back moves first close the newest popup and then step down, and a
 * return to the start cuts the history to its first entry. A change of page goes through
 * MakeNavigation to a slide or a cut behind the loading page, with a direct cut where neither can
 * run. IsNavigationRan is set during such a transition, and requests arriving meanwhile are
 * dropped. PageLeft and PageEntered are static and name the pages of the latest move.
 */
#include "wiring/NavigationController.h"

#include <memory>

#include "animation/DoubleAnimation.h"
#include "animation/Storyboard.h"
#include "effects/NodeExtendetMethods.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetRoot.h"
#include "popups/PopUpBase.h"
#include "shell/EntryPointBase.h"
#include "shell/PageBase.h"
#include "ui/LoadingPageSplashScreen.h"

namespace ss {

Handle<NavigationControl> NavigationController::PageLeft;
Handle<NavigationControl> NavigationController::PageEntered;

namespace {

NavigationControl* PageOf(IPageBaseLink& link) {
    auto* page = dynamic_cast<NavigationControl*>(&link);
    if (!page) Log::Error("NavigationController: the navigation target is not a page");
    return page;
}

// The close completion of a popup taken off the back stack; safe to run more than once.
void DeactivateAndDestroy(const Handle<Node>& node) {
    if (!node || node->DestroyRequested()) return;
    node->SetActive(false);
    // Deactivating can run code that destroys the node, so the handle is tested again before use.
    if (node && !node->DestroyRequested()) Engine::Current()->Destroy(*node);
}

}  // namespace

NavigationController::NavigationController(PageBase& start)
    : NavigationControllerBase(start), startPage(start) {
    Pages.clear();
    Pages.emplace_back(static_cast<NavigationControl*>(&start));
    start.GetNode().SetActive(true);
    InitStartPage(start);
}

// Null means either an index outside the history or a page that has been destroyed, so callers
// have to test the result.
NavigationControl* NavigationController::ActivPage() {
    if (CurrentPageIndex < 0 || CurrentPageIndex >= static_cast<int>(Pages.size())) return nullptr;
    return Pages[static_cast<std::size_t>(CurrentPageIndex)].Get();
}

bool NavigationController::CanGoBack() {
    if (CurrentPageIndex > 0) return true;
    // On the first page an open popup still counts as a step back. Without one, GoBack quits the
    // application.
    return !Pages.empty() && Pages.front() && Pages.front()->LivePopUpCount() > 0;
}

void NavigationController::NavitageTo(IPageBaseLink& nextPage, LoadPage loadType) {
    NavitageTo(nextPage, std::any{}, loadType);
}

void NavigationController::NavitageTo(IPageBaseLink& nextPage, std::any newPageArgs) {
    NavitageTo(nextPage, std::move(newPageArgs), DefaultLoadType());
}

void NavigationController::NavitageTo(IPageBaseLink& nextPage, std::any newPageArgs, LoadPage loadType) {
    if (IsNavigationRan) return;
    NavigationControl* next = PageOf(nextPage);
    if (!next) return;
    NavigationControl* current = ActivPage();
    if (!current) {
        Log::Error("NavigationController: there is no current page to navigate from");
        return;
    }
    // Navigating to the page already shown repeats its callbacks and does not lengthen the
    // history.
    if (current == next) {
        ReenterInPlace(*next, newPageArgs);
        return;
    }
    CurrentPageIndex += 1;
    // An entry left beyond the current one is replaced, otherwise the page is appended. From one
    // page at index 0, the new page becomes entry 1.
    if (CurrentPageIndex < static_cast<int>(Pages.size())) {
        Pages[static_cast<std::size_t>(CurrentPageIndex)] = Handle<NavigationControl>(next);
    } else {
        Pages.emplace_back(next);
        CurrentPageIndex = static_cast<int>(Pages.size()) - 1;
    }
    // The index of -1 says that no history entry is to be removed: the page left stays there for
    // GoBack.
    MakeNavigation(current->GetNode(), next->GetNode(), NaivgationDirection::Present, std::move(newPageArgs),
                   loadType, -1);
}

void NavigationController::GoBack(std::any prevPageArgs) {
    GoBack(std::move(prevPageArgs), DefaultLoadType());
}

void NavigationController::GoBack(std::any prevPageArgs, LoadPage loadType) {
    if (IsNavigationRan) return;
    if (!CanGoBack()) {
        QuitApplication();
        return;
    }
    NavigationControl* current = ActivPage();
    if (current && current->LivePopUpCount() > 0) {
        // LivePopUpCount has just dropped dead handles, so the last one can be dereferenced.
        PopUpBase* popup = current->PopUps.back().Get();
        // Taken off the list before closing starts, so a second back press during the closing
        // animation reaches the next popup or page and not this one again. The completion holds a
        // handle, since the node may be gone by the time it runs.
        current->PopUps.pop_back();
        popup->Close([node = Handle<Node>(popup->GetNode())] { DeactivateAndDestroy(node); });
        return;
    }
    // The index moves at once, but the entry stays until the transition has finished with the
    // page. For two pages at index 1, the index becomes 0 and entry 1 is erased at the end.
    const int leftIndex = CurrentPageIndex;
    CurrentPageIndex -= 1;
    NavigationControl* previous = ActivPage();
    if (!current || !previous) {
        Log::Error("NavigationController: a page of the history no longer exists");
        // With just the left page gone there is nothing to animate from: its entry is dropped and
        // the previous page is simply shown, without navigation callbacks.
        if (!current && previous) {
            Pages.erase(Pages.begin() + leftIndex);
            previous->GetNode().SetActive(true);
        }
        return;
    }
    // Neighbouring entries can name the same page, which cannot slide against itself.
    if (current == previous) {
        Pages.erase(Pages.begin() + leftIndex);
        ReenterInPlace(*previous, prevPageArgs);
        return;
    }
    MakeNavigation(current->GetNode(), previous->GetNode(), NaivgationDirection::Dismiss,
                   std::move(prevPageArgs), loadType, leftIndex);
}

void NavigationController::GoToStartPage() {
    GoToStartPage(DefaultLoadType());
}

void NavigationController::GoToStartPage(LoadPage loadType) {
    if (IsNavigationRan) return;
    if (Pages.empty()) return;
    // The start is reached from the last entry of the history. Its popups are hidden and removed
    // directly, without Close, so no closing animation or completion runs for them.
    NavigationControl* top = Pages.back().Get();
    NavigationControl* first = Pages.front().Get();
    if (top) {
        for (const Handle<PopUpBase>& popup : top->PopUps) {
            if (!popup) continue;
            popup->GetNode().SetActive(false);
            // Hiding the popup may already have destroyed it.
            if (popup) NodeExtendetMethods::Remove(top->GetNode(), &popup->GetNode());
        }
        top->PopUps.clear();
    }
    const int leftIndex = static_cast<int>(Pages.size()) - 1;
    // The pages hear of the move while the history is still the old one; it is cut right after, without
    // waiting for the transition.
    if (!first) {
        Log::Error("NavigationController: the first page no longer exists");
    } else if (!top || top == first) {
        ReenterInPlace(*first, std::any{});
    } else {
        MakeNavigation(top->GetNode(), first->GetNode(), NaivgationDirection::Dismiss, std::any{}, loadType,
                       leftIndex);
    }
    // A slide still running finds its index cut off later: with three pages it carries index 2
    // while one entry remains. RemoveLeftEntry then finds no entry for that page and leaves the
    // first one alone.
    if (Pages.size() > 1) Pages.resize(1);
    CurrentPageIndex = 0;
}

// `leftIndex` is the history entry to erase once a Dismiss has left its page; a Present does not
// use it.
void NavigationController::MakeNavigation(Node& currentPage, Node& nextPage, NaivgationDirection direction,
                                          std::any newPageArgs, LoadPage loadType, int leftIndex) {
    switch (loadType) {
        case LoadPage::Scrolling:
            Slide(currentPage, nextPage, direction, std::move(newPageArgs), leftIndex);
            break;
        case LoadPage::LoadingPage:
            CutThroughLoadingPage(currentPage, nextPage, direction, std::move(newPageArgs), leftIndex);
            break;
    }
}

void NavigationController::Slide(Node& left, Node& entered, NaivgationDirection direction, std::any args,
                                 int leftIndex) {
    if (!left.ActiveInHierarchy()) {
        // Nothing would advance the animation on a hidden page: change pages at once.
        IsNavigationRan = true;
        Cut(left, entered, direction, args, leftIndex);
        return;
    }
    IsNavigationRan = true;
    PageLeft = Handle<NavigationControl>(left.GetComponent<NavigationControl>());
    PageEntered = Handle<NavigationControl>(entered.GetComponent<NavigationControl>());
    // The screen width in the pages' units (screen pixels under a pixel-perfect root), so that the pages
    // meet edge to edge whatever the root's scaling.
    const WidgetRoot* root = WidgetRoot::Of(left);
    const float w = root ? root->ScreenSizeInUnits().x : static_cast<float>(Screen::Width());
    // The direction's number is the factor that decides the side. With a factor of 1 and a width
    // of 1080, the new page starts at 1080 and the old one ends at -1080; at 270 into the slide
    // they stand at 810 and -270, always one width apart.
    const float d = static_cast<float>(static_cast<int>(direction));
    // Moved off the screen before it is activated, so it does not appear for a moment at its old
    // place.
    entered.GetTransform().SetLocalPosition({w * d, 0, 0});
    entered.SetActive(true);
    if (PageLeft) PageLeft->OnNavigatedFrom();
    if (PageEntered) PageEntered->OnNavigatedTo(args);

    // The animation outlives this call and a page may be destroyed during it, so the callbacks
    // hold handles and test them.
    Handle<Node> leftNode(left), enteredNode(entered);
    auto slide = std::make_shared<DoubleAnimation>();
    slide->From = 0;
    slide->To = w;
    slide->Duration = NavigationAnimationDuration;
    slide->Tick.Add([leftNode, enteredNode, w, d](const AnimationValue& value) {
        const float v = std::get<float>(value);
        if (leftNode) {
            const Vec3 p = leftNode->GetTransform().LocalPosition();
            leftNode->GetTransform().SetLocalPosition({-(v * d), p.y, p.z});
        }
        if (enteredNode) enteredNode->GetTransform().SetLocalPosition({(w - v) * d, 0, 0});
    });
    // The storyboard runs on the page being left, which is why that page has to be active for a
    // slide and is hidden only on completion.
    Storyboard& storyboard = left.AddComponent<Storyboard>();
    storyboard.Children.push_back(slide);
    storyboard.Completed.Add([this, alive = std::weak_ptr<bool>(aliveToken), leftNode, enteredNode, direction,
                              leftIndex](Storyboard&) {
        // The storyboard belongs to the page and can outlast the controller; once the token has
        // expired, `this` must not be touched.
        if (alive.expired()) return;
        // Cleared before the pages' callbacks, so a navigation they ask for is not dropped.
        IsNavigationRan = false;
        NavigationControl* leftPage = leftNode ? leftNode->GetComponent<NavigationControl>() : nullptr;
        NavigationControl* enteredPage =
            enteredNode ? enteredNode->GetComponent<NavigationControl>() : nullptr;
        if (leftPage) leftPage->OnNavigatedFromCompleted();
        if (enteredNode) enteredNode->GetTransform().SetLocalPosition(Vec3::Zero());
        if (enteredPage) enteredPage->OnNavigatedToCompleted();
        if (enteredNode)
            if (Panel* panel = enteredNode->GetComponent<Panel>()) panel->Refresh();
        if (leftNode) {
            leftNode->SetActive(false);
            // Put back to the origin while hidden, ready for the next time it is shown.
            leftNode->GetTransform().SetLocalPosition(Vec3::Zero());
        }
        // A page left by going forward keeps its entry.
        if (direction == NaivgationDirection::Dismiss) RemoveLeftEntry(leftPage, leftIndex);
    });
    storyboard.Begin();
}

// Shows the loading page first and exchanges the pages once it reports that it has been rendered,
// so the exchange happens out of sight. The transition then stays open until the entered page
// raises OnPageLoaded.
void NavigationController::CutThroughLoadingPage(Node& left, Node& entered, NaivgationDirection direction,
                                                 std::any args, int leftIndex) {
    IsNavigationRan = true;
    Node* loading = EntryPointBase::Loading.Get();
    LoadingPageSplashScreen* screen = loading ? loading->GetComponent<LoadingPageSplashScreen>() : nullptr;
    if (!screen) {
        // Without a loading page to wait for, the cut happens at once and the transition ends with it.
        if (loading) Log::Error("NavigationController: the loading page has no LoadingPageSplashScreen");
        Cut(left, entered, direction, args, leftIndex);
        return;
    }
    Handle<Node> leftNode(left), enteredNode(entered);
    // Has to be set before the loading page is enabled below, as that is what leads to the report.
    screen->OnRenderFirstly = [this, alive = std::weak_ptr<bool>(aliveToken), leftNode, enteredNode,
                               direction, args, leftIndex] {
        if (alive.expired()) return;
        // The report comes later than the request, and either page may have been destroyed in
        // between. The flag and the loading page are then released here, or navigation would stay
        // blocked.
        if (!leftNode || !enteredNode) {
            Log::Error("NavigationController: a page of the transition no longer exists");
            IsNavigationRan = false;
            if (Node* l = EntryPointBase::Loading.Get()) l->SetActive(false);
            return;
        }
        PageLeft = Handle<NavigationControl>(leftNode->GetComponent<NavigationControl>());
        PageEntered = Handle<NavigationControl>(enteredNode->GetComponent<NavigationControl>());
        if (PageLeft) PageLeft->OnNavigatedFrom();
        leftNode->SetActive(false);
        enteredNode->GetTransform().SetLocalPosition(Vec3::Zero());
        enteredNode->SetActive(true);
        NavigationControl* enteredPage = PageEntered.Get();
        if (enteredPage) enteredPage->OnNavigatedTo(args);
        // Drops the listener of an earlier transition whose page has not reported, so that a late
        // event from it cannot end this one.
        if (NavigationControl* source = pageLoadedSource.Get())
            source->OnPageLoaded.Remove(pageLoadedListener);
        if (enteredPage) {
            pageLoadedSource = Handle<NavigationControl>(enteredPage);
            // Subscribing after OnNavigatedTo is early enough, because the page raises the event
            // from a routine at the end of a frame at the soonest.
            pageLoadedListener =
                enteredPage->OnPageLoaded.Add([this](NavigationControl& page) { OnEnteredPageLoaded(page); });
        }
        if (PageLeft) PageLeft->OnNavigatedFromCompleted();
        if (direction == NaivgationDirection::Dismiss) RemoveLeftEntry(PageLeft.Get(), leftIndex);
        // Without a page component nothing will raise OnPageLoaded, so the transition ends here.
        if (!enteredPage) {
            IsNavigationRan = false;
            if (Node* l = EntryPointBase::Loading.Get()) l->SetActive(false);
        }
    };
    // Re-armed on every transition: the loading page reports once per enabling.
    loading->SetActive(false);
    loading->SetActive(true);
}

void NavigationController::OnEnteredPageLoaded(NavigationControl& page) {
    // The page completes while still covered by the loading page. The flag is cleared last, so a
    // navigation requested from this callback is dropped, unlike after a slide or a cut.
    page.OnNavigatedToCompleted();
    if (Node* loading = EntryPointBase::Loading.Get()) loading->SetActive(false);
    // The event is raised on each entry to the page, so the listener serves one transition and is
    // then taken off.
    page.OnPageLoaded.Remove(pageLoadedListener);
    pageLoadedSource.Reset();
    IsNavigationRan = false;
}

// Exchanges the pages within one call. The old page is hidden before the new one is activated, so
// the two are not active together.
void NavigationController::Cut(Node& left, Node& entered, NaivgationDirection direction, const std::any& args,
                               int leftIndex) {
    PageLeft = Handle<NavigationControl>(left.GetComponent<NavigationControl>());
    PageEntered = Handle<NavigationControl>(entered.GetComponent<NavigationControl>());
    // Local copies, because a callback may change the static handles or destroy a page.
    Handle<NavigationControl> leftPage = PageLeft, enteredPage = PageEntered;
    if (leftPage) leftPage->OnNavigatedFrom();
    left.SetActive(false);
    entered.GetTransform().SetLocalPosition(Vec3::Zero());
    entered.SetActive(true);
    if (enteredPage) enteredPage->OnNavigatedTo(args);
    if (leftPage) leftPage->OnNavigatedFromCompleted();
    if (direction == NaivgationDirection::Dismiss) RemoveLeftEntry(leftPage.Get(), leftIndex);
    // The history is settled by now, so the entered page may start the next navigation from its
    // completion callback.
    IsNavigationRan = false;
    if (enteredPage) enteredPage->OnNavigatedToCompleted();
}

// Runs the four navigation callbacks on one page, which is both the one left and the one entered.
// The handle is tested before each of the last two, since the page may be destroyed by the earlier
// ones.
void NavigationController::ReenterInPlace(NavigationControl& page, const std::any& args) {
    Handle<NavigationControl> keep(page);
    PageLeft = keep;
    PageEntered = keep;
    page.OnNavigatedFrom();
    page.GetNode().GetTransform().SetLocalPosition(Vec3::Zero());
    page.GetNode().SetActive(true);
    page.OnNavigatedTo(args);
    if (keep) keep->OnNavigatedFromCompleted();
    if (keep) keep->OnNavigatedToCompleted();
}

// Erases one entry at most. The remembered index is tried first, as the same page can occur in the
// history more than once; it counts only if it still names that page. If the history has changed
// meanwhile, the first entry with the page goes, and with no match nothing happens.
void NavigationController::RemoveLeftEntry(const NavigationControl* left, int leftIndex) {
    if (leftIndex >= 0 && leftIndex < static_cast<int>(Pages.size()) &&
        Pages[static_cast<std::size_t>(leftIndex)].Get() == left) {
        Pages.erase(Pages.begin() + leftIndex);
        return;
    }
    for (auto it = Pages.begin(); it != Pages.end(); ++it)
        if (it->Get() == left) {
            Pages.erase(it);
            return;
        }
}

}  // namespace ss
