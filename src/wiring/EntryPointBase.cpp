/*
 * Brings the application up in stages and holds the slots shared by the framework. Awake gets the
 * resource loader, counts the launch, hides the pages, shows the splash and builds the
 * notification queues. Start then makes the loading page, begins the news fetch and asks for a
 * navigation controller, which it passes to the loader. The controller's start page is run later,
 * in OnAppStarted. Derived classes replace the button, start page and controller methods, since
 * the versions here create nothing.
 */
#include "shell/EntryPointBase.h"

#include <limits>

#include "effects/NodeExtendetMethods.h"
#include "platform/app/QualitySettings.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "popups/NewsHelper.h"
#include "popups/NotificationBase.h"
#include "popups/NotifyManager.h"
#include "promotion/PromotionContext.h"
#include "resources/ResourcesLoaderBase.h"
#include "shell/NavigationControl.h"
#include "shell/NavigationControllerBase.h"
#include "shell/OptionsProviderBase.h"
#include "ui/LoadingPageSplashScreenBase.h"
#include "ui/SplashScreenPageBase.h"

namespace ss {
namespace {

constexpr int kTargetFrameRate = 60;
// The comparison includes the limit: a screen exactly 800 wide lowers the quality level, one of
// 801 does not.
constexpr int kSmallScreenWidth = 800;
constexpr int kNewsPriority = 20;

}  // namespace

Handle<EntryPointBase> EntryPointBase::Current;
OptionsProviderBase* EntryPointBase::Options = nullptr;
std::shared_ptr<ResourcesLoaderBase> EntryPointBase::ResourcesLoader;
std::shared_ptr<NavigationControllerBase> EntryPointBase::NavigationController;
Handle<Node> EntryPointBase::Loading;
std::shared_ptr<MediaPlayerBase> EntryPointBase::MediaPlayer;
std::function<Texture*(const std::string& address)> EntryPointBase::BackgroundImageSource;

EntryPointBase::EntryPointBase() = default;
EntryPointBase::~EntryPointBase() = default;

// Options is a plain pointer and is only forgotten here, while the shared slots give up their
// share of what they hold.
void EntryPointBase::ResetSlots() {
    Current.Reset();
    Options = nullptr;
    ResourcesLoader.reset();
    NavigationController.reset();
    Loading.Reset();
    MediaPlayer.reset();
}

// --- creation ---

void EntryPointBase::Awake() {
    InitResourcesLoader();
    WirePromotionContext();
    // Options must be in place before Awake; it is passed on as it stands, and when it is null the
    // launch is not counted.
    NotificationBase::Options = Options;
    Application::SetTargetFrameRate(kTargetFrameRate);
    // A count at its largest stays there rather than overflowing.
    if (Options && Options->LaunchCount() < std::numeric_limits<int32_t>::max())
        Options->SetLaunchCount(Options->LaunchCount() + 1);
    // Pages are gathered before the splash is added, so the splash node is neither listed in
    // allPages nor switched off by this pass.
    CollectPages();
    if (ShowSplashScreen) ShowSplash();
    InitNotifySystem();
    if (Screen::Width() <= kSmallScreenWidth) QualitySettings::DecreaseLevel();
}

void EntryPointBase::InitResourcesLoader() {
    // A loader already in the slot is kept, so LoadType matters only when the slot is empty.
    if (ResourcesLoader) return;
    ResourcesLoader = ResourcesLoaderBase::Create(LoadType);
}

// The sources look up Current and ResourcesLoader each time they are called and capture nothing.
// They therefore follow a change of entry and do not hold a pointer to this one; without an entry
// the names are empty strings.
void EntryPointBase::WirePromotionContext() {
    PromotionContext::SetShortNameSource([] {
        const EntryPointBase* entry = Current.Get();
        return entry ? entry->ShortName : std::string();
    });
    PromotionContext::SetBuildNameSource([] {
        const EntryPointBase* entry = Current.Get();
        return entry ? entry->BuildName : std::string();
    });
    PromotionContext::SetCatalogSource([]() -> std::optional<std::string> {
        ResourcesLoaderBase* loader = ResourcesLoader.get();
        const TextAsset* catalog = loader ? loader->Load<TextAsset>("AppsData") : nullptr;
        // A missing loader and a missing asset both give no value, which differs from a catalog
        // whose text is empty.
        if (!catalog) return std::nullopt;
        return std::string(catalog->Text());
    });
}

void EntryPointBase::CollectPages() {
    allPages.clear();
    // The true argument is there to include inactive children, so pages that are already switched
    // off are listed too.
    for (NavigationControl* page : GetNode().GetComponentsInChildren<NavigationControl>(true)) {
        allPages.emplace_back(*page);
        // A page on the entry's own node would take the entry down with it.
        if (&page->GetNode() != &GetNode()) page->GetNode().SetActive(false);
    }
}

void EntryPointBase::ShowSplash() {
    if (!SplashScreenTemplate) {
        // Without a splash page nothing would ever start the application: start on the start page instead.
        ss::Log::Error("EntryPointBase: ShowSplashScreen is set but SplashScreenTemplate is empty");
        // Clearing the flag is what lets ApplicationBase::Start subscribe to the start page
        // instead of waiting for a splash.
        ShowSplashScreen = false;
        return;
    }
    auto* splash = NodeExtendetMethods::AddChildByComponent<SplashScreenPageBase>(&GetNode(),
                                                                                  SplashScreenTemplate, true);
    if (!splash) {
        ss::Log::Error("EntryPointBase: SplashScreenTemplate has no SplashScreenPageBase");
        ShowSplashScreen = false;
        return;
    }
    SplashScreen = Handle<SplashScreenPageBase>(*splash);
    // Subscribed before OnSplashScreenStarted calls StartHide, so an event raised during that call
    // is not missed.
    splash->StartHideEvent.Add(this, &EntryPointBase::OnFinishHideSplashScreen);
    OnSplashScreenStarted();
}

void EntryPointBase::OnSplashScreenStarted() {
    if (SplashScreenPageBase* splash = SplashScreen.Get()) splash->StartHide();
}

// Both queues are created and filled before Init runs on them, so a new notification belongs in
// FillNotifies.
void EntryPointBase::InitNotifySystem() {
    InitAppNotifyManager = std::make_unique<NotifyManager>();
    PromoNotifyManager = std::make_unique<NotifyManager>();
    FillNotifies();
    InitAppNotifyManager->Init();
    PromoNotifyManager->Init();
}

void EntryPointBase::FillNotifies() {
    if (!NewsNotify) return;
    std::shared_ptr<NewsHelper> news = NewsHelper::SharedInstance();
    news->Priority = kNewsPriority;
    news->Status = NotifyStatus::Optional;
    // The queue takes a share of the common news object, not a copy, so the priority and status
    // set above are seen by its other users too.
    PromoNotifyManager->Notifies.push_back(std::move(news));
}

// --- start ---

void EntryPointBase::Start() {
    CreateLoadingPage();
    if (NewsNotify) StartRoutine(NewsHelper::Instance().FetchNotification(NewsAddress(), *this));
    // A derived class supplies the controller. The version in this class returns nullptr, and then
    // the loader is left without one.
    NavigationControllerBase* controller = InitNavigationController();
    if (controller && ResourcesLoader) ResourcesLoader->SetNavigationController(controller);
}

void EntryPointBase::CreateLoadingPage() {
    // The slot is filled once: a loading page already in place is kept.
    if (!LoadingSplashScreenTemplate || Loading) return;
    Node& loading = LoadingSplashScreenTemplate->Instantiate();
    Loading = Handle<Node>(loading);
    loading.SetParent(&GetNode());
    loading.SetName("Loading Page");
    // Scale and position are reset after the node has its parent, so they are relative to the
    // entry's node.
    loading.GetTransform().SetLocalScale(Vec3::One());
    loading.GetTransform().SetLocalPosition(Vec3::Zero());
    // Init runs while the page has not yet been switched off by the last step.
    if (auto* page = loading.GetComponent<LoadingPageSplashScreenBase>()) page->Init();
    // Hidden until a loading-page transition shows it.
    loading.SetActive(false);
}

std::string EntryPointBase::NewsAddress() const {
    // The separators are added without looking at the parts: "news", "b", "s" and "n.json" give
    // "news/b/s/n.json", and an empty BuildName would give "news//s/n.json".
    return NewsUrl + "/" + BuildName + "/" + ShortName + "/" + NewsJsonFile;
}

// --- application started ---

void EntryPointBase::OnAppStarted() {
    if (NavigationController)
        NavigationController->RunStartPage();
    else
        ss::Log::Warning("EntryPointBase: the application started without a navigation controller");
    // Called after RunStartPage has returned, and also when there is no controller.
    if (AppStarted) AppStarted();
}

// --- the application shell's part ---

UIButtonSimpleBase* EntryPointBase::CreateUiButtonSimple(Node& /*node*/) {
    ss::Log::Error("EntryPointBase: this entry makes no buttons");
    return nullptr;
}

UIButtonSimpleBase* EntryPointBase::CreateUiButtonLockable(Node& /*node*/) {
    ss::Log::Error("EntryPointBase: this entry makes no buttons");
    return nullptr;
}

NavigationControllerBase* EntryPointBase::InitNavigationController() {
    return nullptr;
}

void EntryPointBase::SetStartPage(Node& /*node*/) {}

void EntryPointBase::Log(const std::string& text) {
    // Within the class the plain name Log means this method, so the logging class has to be
    // written as ss::Log.
    ss::Log::Info(text);
}

// --- background pictures ---

void EntryPointBase::BackgroundLoadImage(std::string address, std::function<void(Texture*)> callback) {
    StartRoutine(LoadImageRoutine(std::move(address), std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
Routine EntryPointBase::LoadImageRoutine(std::string address, std::function<void(Texture*)> callback) {
    co_await NextFrame{};
    // Without an image source the callback is not called at all, so a caller cannot count on an
    // answer.
    if (BackgroundImageSource && callback) callback(BackgroundImageSource(address));
}

// --- return from a store ---

void EntryPointBase::OnApplicationFocus(bool focused) {
    if (focused && ReturnFromStoreAction) StartRoutine(RunReturnFromStoreAction());
}

Routine EntryPointBase::RunReturnFromStoreAction() {
    // The action runs at the end of the frame, not inside the focus event. It is taken out of the
    // member before it is called, so it may store a new action for the next return.
    co_await EndOfFrame{};
    // Focus gained twice in one frame starts two of these; the first takes the callback.
    if (auto action = std::exchange(ReturnFromStoreAction, nullptr)) action();
}

}  // namespace ss
