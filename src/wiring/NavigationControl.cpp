/*
 * Implements the page's side of navigation: it answers the back key, loads and unloads the page's
 * resources as the controller enters and leaves it, and creates popups. Entering starts a timed
 * wait that ends in OnPageLoaded, the event on which NavigationController finishes a transition
 * through the loading page. Popups are kept in PopUps in order of creation, and the controller
 * closes them from the end of that list before it leaves the page.
 */
#include "shell/NavigationControl.h"

#include <chrono>

#include "effects/NodeExtendetMethods.h"
#include "platform/assets/Resources.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "popups/ImagePopUpBase.h"
#include "popups/InputPopUpBase.h"
#include "popups/SimpleImagePopUpBase.h"
#include "popups/TextPopUpBase.h"
#include "shell/EntryPointBase.h"
#include "shell/IPageResourceList.h"
#include "shell/NavigationControllerBase.h"
#include "wiring/PromotionsHelper.h"

namespace ss {

// A steady clock, so a change of the system time during loading cannot distort the measured span.
// Both functions can be replaced, and an empty one is tolerated where it is used.
std::function<double()> NavigationControl::Clock = [] {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
};
std::function<void()> NavigationControl::UnloadUnusedAssets = [] { Resources::UnloadUnusedAssets(); };

// The first component on the node that implements the resource list wins. It is held as a
// component handle, so ResourceList() casts back to the interface and gives null if there is none.
void NavigationControl::Awake() {
    for (std::size_t i = 0; i < GetNode().ComponentCount(); ++i)
        if (dynamic_cast<IPageResourceList*>(&GetNode().ComponentAt(i))) {
            resourceList = Handle<Component>(GetNode().ComponentAt(i));
            break;
        }
}

IPageResourceList* NavigationControl::ResourceList() const {
    return dynamic_cast<IPageResourceList*>(resourceList.Get());
}

void NavigationControl::Update() {
    if (!Input::GetKeyDown(Key::Escape)) return;
    // The promotion comes before the BackNavigationByEscape check, so it can be offered even while
    // that flag is off.
    if (OfferPromotionOnBackKey()) return;
    const EntryPointBase* entry = EntryPointBase::Current.Get();
    if (entry && !entry->BackNavigationByEscape) return;
    GoBackLoadingType();
}

// Applies just where going back would quit the application: on the first page with no popup open.
// Once the offer is made, Escape no longer navigates until the flag is set again.
bool NavigationControl::OfferPromotionOnBackKey() {
    EntryPointBase* entry = EntryPointBase::Current.Get();
    const auto& controller = EntryPointBase::NavigationController;
    if (!entry || !controller || controller->CanGoBack()) return false;
    if (!entry->ShowPromotion && !entry->ShowTilebayPromo) return false;
    entry->BackNavigationByEscape = false;
    PromotionsHelper().PreparePromotion(*this);
    return true;
}

bool NavigationControl::PopUpsTakeBackKey() {
    if (LivePopUpCount() == 0) return false;
    const EntryPointBase* entry = EntryPointBase::Current.Get();
    if (!entry || entry->BackNavigationByEscape) GoBackLoadingType();
    // The key counts as taken while a popup is open, even if the flag kept it from closing
    // anything.
    return true;
}

void NavigationControl::GoBackLoadingType() {
    if (auto& controller = EntryPointBase::NavigationController) controller->GoBack();
}

void NavigationControl::OnNavigatedTo(std::any /*arg*/) {
    if (WaitTimeLoadScreen < 0) WaitTimeLoadScreen = 1;
    const double started = Clock ? Clock() : 0;
    LoadTexturesAndMaterials();
    const double elapsed = Clock ? Clock() - started : 0;
    // Loading counts towards the minimum wait: with 1 second set, a load of 0.3 leaves 0.7, and
    // one of 1.4 leaves nothing. Even then the routine runs to the end of a frame, which gives the
    // controller time to subscribe to OnPageLoaded after this call returns.
    const float left = WaitTimeLoadScreen - static_cast<float>(elapsed);
    StartRoutine(Wait(left < 0 ? 0 : left));
}

Routine NavigationControl::Wait(float secondsForWaiting) {
    co_await WaitForSeconds{secondsForWaiting};
    co_await EndOfFrame{};
    OnOnPageLoaded();
}

void NavigationControl::OnOnPageLoaded() {
    IsActiv = true;
    OnPageLoaded.Invoke(*this);
}

void NavigationControl::LoadTexturesAndMaterials() {
    if (auto* list = ResourceList(); list && !list->PageLoadOnEnable()) list->PageLoadAssets();
}

// Of this method and OnNavigatedFromCompleted, just one unloads the page's assets, chosen by the
// list's flag. A list that unloads on disable is skipped by both.
void NavigationControl::OnNavigatedFrom() {
    IsActiv = false;
    if (auto* list = ResourceList(); list && !list->PageUnloadOnNavigateFromCompleted()) UnLoadTextures();
}

void NavigationControl::OnNavigatedFromCompleted() {
    if (auto* list = ResourceList(); list && list->PageUnloadOnNavigateFromCompleted()) UnLoadTextures();
    if (UnloadUnusedAssets) UnloadUnusedAssets();
}

void NavigationControl::UnLoadTextures() {
    if (auto* list = ResourceList(); list && !list->PageUnloadOnDisable()) list->PageUnloadAssets();
}

// Drops popups that are gone or about to be destroyed. Call it before reading PopUps.back(), which
// is otherwise not sure to be alive.
std::size_t NavigationControl::LivePopUpCount() {
    std::erase_if(PopUps, [](const Handle<PopUpBase>& p) { return !p || p->DestroyRequested(); });
    return PopUps.size();
}

Node* NavigationControl::AddPopUpNode(const ObjectTemplate* popupTemplate, std::string_view what) {
    if (!popupTemplate) {
        Log::Error("NavigationControl: no " + std::string(what) + " template to create a popup from");
        return nullptr;
    }
    Node* node = NodeExtendetMethods::AddChild(&GetNode(), popupTemplate, true);
    if (!node) return nullptr;
    node->GetTransform().SetLocalScale(Vec3::One());
    node->GetTransform().SetLocalPosition(Vec3::Zero());
    return node;
}

PopUpBase* NavigationControl::KeepPopUp(PopUpBase* popup, std::string_view what) {
    if (!popup) {
        Log::Error("NavigationControl: the " + std::string(what) + " template has no popup component");
        return nullptr;
    }
    // Appending makes the newest popup the first one the back key closes.
    PopUps.emplace_back(popup);
    return popup;
}

TextPopUpBase* NavigationControl::CreatePopUp() {
    const EntryPointBase* entry = EntryPointBase::Current.Get();
    return CreatePopUpFrom<TextPopUpBase>(entry ? entry->PopUpTemplate : nullptr, "text popup");
}

ImagePopUpBase* NavigationControl::CreateImagePopUp() {
    const EntryPointBase* entry = EntryPointBase::Current.Get();
    return CreatePopUpFrom<ImagePopUpBase>(entry ? entry->ImagePopUpTemplate : nullptr, "picture popup");
}

InputPopUpBase* NavigationControl::CreateInputPopUp() {
    const EntryPointBase* entry = EntryPointBase::Current.Get();
    return CreatePopUpFrom<InputPopUpBase>(entry ? entry->InputPopUpTemplate : nullptr, "input popup");
}

// The template comes from the caller here, not from the current entry point.
SimpleImagePopUpBase* NavigationControl::CreateSimpleImagePopUp(const ObjectTemplate* popupTemplate) {
    return CreatePopUpFrom<SimpleImagePopUpBase>(popupTemplate, "simple picture popup");
}

}  // namespace ss
