#pragma once
// The page base: the navigation calls the controller makes around each move, the wait before a page
// reports itself loaded, loading and unloading of the page's pictures, the back key, and the factories
// of the popups that belong to the page.
//
// Pages, popups and promotions all see this header; its definitions make popups and offer promotions, so
// they live above those layers, in wiring/NavigationControl.cpp.
//
// Order of calls, slide: from, to, (animation), fromCompleted, toCompleted. Loading page: (loading page
// drawn), from, to, fromCompleted, (page loaded), toCompleted.

#include <any>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"

namespace ss {

class IPageResourceList;
class ImagePopUpBase;
class InputPopUpBase;
class ObjectTemplate;
class PopUpBase;
class SimpleImagePopUpBase;
class TextPopUpBase;

class NavigationControl : public Component {
    SS_COMPONENT(NavigationControl)

    /// The popups open on this page, oldest first. Entries read empty once their popup is destroyed.
    std::vector<Handle<PopUpBase>> PopUps;
    /// True from the page's loaded event until it is navigated from.
    bool IsActiv = false;
    /// Least seconds between being navigated to and `OnPageLoaded`; a negative value is taken as 1.
    float WaitTimeLoadScreen = 1;
    /// Raised with the page when it has loaded after being navigated to (at the end of a frame).
    Event<NavigationControl&> OnPageLoaded;

    virtual void OnOnPageLoaded();
    virtual void OnNavigatedTo(std::any arg);
    virtual void OnNavigatedToCompleted() {}
    virtual void OnNavigatedFrom();
    virtual void OnNavigatedFromCompleted();
    virtual void LoadTexturesAndMaterials();
    virtual void UnLoadTextures();

    /// Popup factories: each instantiates its template as a child of the page (scale one, position zero),
    /// appends the popup to `PopUps` and returns it; nullptr (logged) without a template or popup. The
    /// first three take their template from the entry's slot.
    virtual TextPopUpBase* CreatePopUp();
    virtual ImagePopUpBase* CreateImagePopUp();
    virtual InputPopUpBase* CreateInputPopUp();
    virtual SimpleImagePopUpBase* CreateSimpleImagePopUp(const ObjectTemplate* popupTemplate);
    /// The factory of any popup kind T (a popup component on the template's root): what the named
    /// factories do, for a kind of its own. `what` names the kind in the log.
    template <class T>
    T* CreatePopUpFrom(const ObjectTemplate* popupTemplate, std::string_view what = T::kTypeName) {
        Node* node = AddPopUpNode(popupTemplate, what);
        return node ? static_cast<T*>(KeepPopUp(node->GetComponent<T>(), what)) : nullptr;
    }

    /// Open popups whose popup still lives (drops the destroyed ones from `PopUps`).
    std::size_t LivePopUpCount();

    /// Seconds of wall time, used to measure how long loading the page's pictures took. Replaceable
    /// (tests use a clock that loading moves forward).
    static std::function<double()> Clock;
    /// Asked to release assets that nothing references any more, when a page has been left: the
    /// engine's `Resources::UnloadUnusedAssets` unless replaced.
    static std::function<void()> UnloadUnusedAssets;

  protected:
    void Awake() override;
    void Update() override;
    /// The back key's navigation: the controller's GoBack.
    void GoBackLoadingType();
    /// Runs first on a back-key press: on the first page with nothing to close, when the entry offers
    /// promotions, the back key stops navigating for the rest of the run (`BackNavigationByEscape` off)
    /// and a promotion is asked for on this page. True when it took the press.
    bool OfferPromotionOnBackKey();
    /// For pages with a back-key step of their own: while popups of this page are open they take the
    /// press (the newest closes, unless the back key has stopped navigating). True when they took it.
    bool PopUpsTakeBackKey();
    /// Waits `secondsForWaiting`, then to the end of that frame, then reports the page loaded.
    Routine Wait(float secondsForWaiting);

    /// The resource list found on this page's node at creation, or nullptr.
    IPageResourceList* ResourceList() const;

  private:
    Handle<Component> resourceList;
    /// The template's instance under this page, or nullptr (logged) without a template.
    Node* AddPopUpNode(const ObjectTemplate* popupTemplate, std::string_view what);
    /// Appends `popup` to `PopUps` and returns it; logs a missing one.
    PopUpBase* KeepPopUp(PopUpBase* popup, std::string_view what);
};

}  // namespace ss
