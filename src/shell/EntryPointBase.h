#pragma once
// The framework's application entry: the one component that holds the application's settings and the
// shared slots through which every other part of the application reaches its services, and builds those
// services in a fixed order when it is created and started.
//
// Creation (Awake): resource loader, 60 frames per second, launch count, page set (deactivated), splash
// page, notification queues, quality level on small screens. Start: loading page, news fetch, navigation
// controller. The application-started step follows once the start page (or the splash page) is ready.
// Settings must be in place before the creation step runs: a scene builder adds the entry to an inactive
// node, fills the settings and the pages under it, then activates the node.
//
// This header is the application context every layer reads (the slots and the settings); the steps
// that build the services reach into popups, promotion, resources and the UI kit, so they are defined
// above those layers, in wiring/EntryPointBase.cpp.
//
// Index: shared slots; settings; return-from-store slot; start-up state; overridable steps; lifecycle.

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
class NavigationControl;
class NavigationControllerBase;
class Node;
class NotifyManager;
class ObjectTemplate;
class OptionsProviderBase;
class ResourcesLoaderBase;
class SplashScreenPageBase;
class Texture;
class UIButtonSimpleBase;

class EntryPointBase : public Component {
    SS_COMPONENT(EntryPointBase)

    EntryPointBase();
    ~EntryPointBase() override;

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

    // --- start-up state ---
    /// The start-up queue: shown once the application has started.
    std::unique_ptr<NotifyManager> InitAppNotifyManager;
    /// The promotional queue: filled, never shown by the shell itself.
    std::unique_ptr<NotifyManager> PromoNotifyManager;
    /// The splash page, or empty.
    Handle<SplashScreenPageBase> SplashScreen;
    /// Every page found on the entry's node and below at creation.
    const std::vector<Handle<NavigationControl>>& AllPages() const { return allPages; }

    /// Answers the picture at an address, or nothing. Stands for a background download; without one the
    /// background picture loader never answers.
    static std::function<Texture*(const std::string& address)> BackgroundImageSource;

    // --- overridable steps ---
    // The framework entry makes no buttons and no controller: the application shell derived from it does.
    /// Adds a simple button to `node`; nullptr here.
    virtual UIButtonSimpleBase* CreateUiButtonSimple(Node& node);
    /// Adds a lockable button to `node`; nullptr here.
    virtual UIButtonSimpleBase* CreateUiButtonLockable(Node& node);
    /// Creates the navigation controller and fills its slot; nullptr here.
    virtual NavigationControllerBase* InitNavigationController();
    virtual void SetStartPage(Node& node);
    /// Creates the loader that `LoadType` names unless the slot already holds one.
    virtual void InitResourcesLoader();
    /// The settings were changed in an editor.
    virtual void OnValidate() { InitResourcesLoader(); }
    /// Queues the news member in the promotional queue when `NewsNotify` is set.
    virtual void FillNotifies();
    /// The navigation-completed step of the active page, then `AppStarted`.
    virtual void OnAppStarted();
    virtual void OnFinishHideSplashScreen() { OnAppStarted(); }
    /// Asks the splash page to start hiding.
    virtual void OnSplashScreenStarted();
    /// Writes the text to the debug log.
    virtual void Log(const std::string& text);

    /// Starts a routine on the entry that, one frame later, answers `callback` with the picture
    /// `BackgroundImageSource` gives for `address`; without a source the callback is never called.
    void BackgroundLoadImage(std::string address, std::function<void(Texture*)> callback);
    /// `NewsUrl` + "/" + `BuildName` + "/" + `ShortName` + "/" + `NewsJsonFile`.
    std::string NewsAddress() const;

  protected:
    /// The creation step.
    void Awake() override;
    /// The start step.
    void Start() override;
    void OnApplicationFocus(bool focused) override;

  private:
    Routine RunReturnFromStoreAction();
    Routine LoadImageRoutine(std::string address, std::function<void(Texture*)> callback);
    void CollectPages();
    void ShowSplash();
    void InitNotifySystem();
    void CreateLoadingPage();
    static void WirePromotionContext();

    std::vector<Handle<NavigationControl>> allPages;
};

}  // namespace ss
