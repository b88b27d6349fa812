#pragma once
// The framework's application entry: the one component that holds the application's settings and the
// shared slots through which every other part of the application reaches its services.
//
// Index: shared slots; settings; return-from-store slot; lifecycle.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "shell/GoBackType.h"
#include "shell/LoadPage.h"
#include "shell/ResourcesLoadType.h"

namespace ss {

class MediaPlayerBase;
class NavigationControllerBase;
class Node;
class ObjectTemplate;
class OptionsProviderBase;
class ResourcesLoaderBase;

class EntryPointBase : public Component {
    SS_COMPONENT(EntryPointBase)

    // --- shared slots ---
    // Filled once during start-up in this order: Current, Options, ResourcesLoader (creation), then
    // Loading and NavigationController (start); never replaced while the application runs.

    /// The entry itself; reads empty once it is destroyed.
    static Handle<EntryPointBase> Current;
    /// The persisted options. Not owned: the options singleton owns itself.
    static OptionsProviderBase* Options;
    /// The one resource loader, owned by this slot. Held as shared_ptr only so that the slot can own a
    /// type this header does not see; nothing else keeps a copy.
    static std::shared_ptr<ResourcesLoaderBase> ResourcesLoader;
    /// The page navigation controller, owned by this slot (shared_ptr for the same reason).
    static std::shared_ptr<NavigationControllerBase> NavigationController;
    /// The instantiated loading page, or empty.
    static Handle<Node> Loading;
    /// A process-wide sound player slot; nothing in this application fills it.
    static std::shared_ptr<MediaPlayerBase> MediaPlayer;

    /// Empties every slot (tests, a new run in the same process).
    static void ResetSlots();

    // --- settings (set when the scene is built; these are the defaults of a fresh entry) ---
    std::string NewsUrl = "https://news.brambleway.example/notifications";
    std::string NewsJsonFile = "notification.json";
    bool NewsNotify = true;
    std::string ShortName;
    std::string BuildName;
    bool ShowExternalLinks = true;
    /// The transition used when a navigation call names none.
    LoadPage LoadTypeBase = LoadPage::Scrolling;
    GoBackType GoBackLoadType = GoBackType::DefaultType;
    /// The back key navigates back; switched off once a promotion has been offered on it.
    bool BackNavigationByEscape = true;
    bool ShowPromotion = false;
    bool ShowTilebayPromo = false;
    /// Names of the promotions to offer, in order.
    std::vector<std::string> Promos;
    ResourcesLoadType LoadType = ResourcesLoadType::Default;
    bool ShowSplashScreen = false;
    // Templates are not owned: they live in the template registry for the whole run.
    const ObjectTemplate* SplashScreenTemplate = nullptr;
    const ObjectTemplate* LoadingSplashScreenTemplate = nullptr;
    const ObjectTemplate* ChildLockTemplate = nullptr;
    const ObjectTemplate* PopUpTemplate = nullptr;
    const ObjectTemplate* ImagePopUpTemplate = nullptr;
    const ObjectTemplate* InputPopUpTemplate = nullptr;
    const ObjectTemplate* MoreGamesTemplate = nullptr;
    const ObjectTemplate* RateUsTemplate = nullptr;
    /// Run at the end of the application-started step.
    std::function<void()> AppStarted;

    // --- return-from-store slot ---
    /// Run once when the application next regains focus, at the end of that frame; then cleared.
    std::function<void()> ReturnFromStoreAction;
    void SetReturnFromStoreAction(std::function<void()> callback) {
        ReturnFromStoreAction = std::move(callback);
    }

  protected:
    void OnApplicationFocus(bool focused) override;

  private:
    Routine RunReturnFromStoreAction();
};

}  // namespace ss
