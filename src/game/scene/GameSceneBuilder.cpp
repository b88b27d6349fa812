#include "game/scene/GameSceneBuilder.h"

#include <algorithm>
#include <memory>

#include "effects/NodeExtendetMethods.h"
#include "game/GamePage.h"
#include "game/GameTasksManager.h"
#include "game/Scaler.h"
#include "game/TilebayTasksManager.h"
#include "game/scene/ModuleFinish.h"
#include "platform/app/Screen.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"
#include "promotion/PromotionContext.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationController.h"
#include "shell/PageBase.h"
#include "tasks/PlayerInfo.h"
#include "ui/FrameworkTemplates.h"
#include "ui/LoadingPageSplashScreenBase.h"

namespace ss {
namespace {

constexpr Vec2 kDesign{1024, 769};

std::optional<std::vector<GameTask>>& ModuleTasks() {
    static std::optional<std::vector<GameTask>> tasks;
    return tasks;
}

/// The page's tasks manager: an asset, made for each build of the scene.
GameTasksManagerBase& MakeManager() {
    if (const auto& tasks = ModuleTasks()) {
        auto& module = AssetStore::Create<TilebayTasksManager>();
        module.SetName("TilebayTasksManager");
        module.Tasks = *tasks;
        module.ShowMainScreen = false;
        return module;
    }
    auto& game = AssetStore::Create<GameTasksManager>();
    game.SetName("GameTasksManager");
    return game;
}

GamePageBuilder::Parts& Last() {
    static GamePageBuilder::Parts parts;
    return parts;
}

void BuildBackground(Node& root) {
    Node& cover = root.CreateChild("Background");
    cover.AddComponent<Panel>().SetDepth(0);
    game::Scaler& scaler = cover.AddComponent<game::Scaler>();
    scaler.InitScreenSize = kDesign;
    if (Texture* picture = Resources::Load<Texture>("Textures/background")) {
        TextureWidget& sky = cover.CreateChild("Sky").AddComponent<TextureWidget>();
        sky.SetTexture(picture);
        sky.SetSize(kDesign);
        sky.SetDepth(0);
    }
}

void ConfigureEntry(EntryPointBase& entry) {
    entry.ShortName = GameSceneBuilder::ShortName;
    entry.BuildName = GameSceneBuilder::BuildName;
    entry.NewsNotify = false;
    entry.ShowExternalLinks = true;
    entry.ShowSplashScreen = false;
    entry.PopUpTemplate = &FrameworkTemplates::TextPopUp();
    entry.ImagePopUpTemplate = &FrameworkTemplates::ImagePopUp();
    entry.InputPopUpTemplate = &FrameworkTemplates::InputPopUp();
    entry.ChildLockTemplate = &FrameworkTemplates::ChildLockBanner();
    entry.SplashScreenTemplate = &FrameworkTemplates::SplashScreen();
    entry.LoadingSplashScreenTemplate = &FrameworkTemplates::LoadingPage();
}

}  // namespace

float GameSceneBuilder::FitFactor(float width, float height) {
    if (width <= 0 || height <= 0) return 1;
    return std::min(width / kDesign.x, height / kDesign.y);
}

void GameSceneBuilder::SetModuleTasks(std::optional<std::vector<GameTask>> tasks) {
    ModuleTasks() = std::move(tasks);
}

const GamePageBuilder::Parts& GameSceneBuilder::LastParts() { return Last(); }

void GameSceneBuilder::Build(Engine& engine) {
    Node& root = engine.CreateNode("Game");
    root.SetActive(false);  // staging: every Awake sees its fields set
    root.AddComponent<WidgetRoot>().scaling = WidgetRoot::Scaling::PixelPerfect;
    root.AddComponent<WidgetCamera>();
    BuildBackground(root);

    Node& app = root.CreateChild("Application");
    const float fit = FitFactor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    app.GetTransform().SetLocalScale({fit, fit, 1});
    EntryPointBase& entry = app.AddComponent<EntryPointBase>();
    ConfigureEntry(entry);
    EntryPointBase::Current = entry;
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetShortName(entry.ShortName);
    player.SetBuildName(entry.BuildName);
    player.SetShowExternalLinks(entry.ShowExternalLinks);
    PromotionContext::SetShortNameSource([] { return std::string(ShortName); });
    PromotionContext::SetBuildNameSource([] { return std::string(BuildName); });

    Last() = GamePageBuilder::Build(app, &MakeManager());
    Node& page = *Last().pageNode;
    if (ModuleTasks()) page.AddComponent<ModuleFinish>().page = Last().page;
    page.SetActive(false);  // the navigation controller activates its start page
    root.SetActive(true);

    // The loading page: one instance for the run, hidden until a loading-page transition.
    if (Node* loading = NodeExtendetMethods::AddChild(&app, entry.LoadingSplashScreenTemplate, true)) {
        loading->SetName("Loading Page");
        if (auto* screen = loading->GetComponent<LoadingPageSplashScreenBase>()) screen->Init();
        loading->SetActive(false);
        EntryPointBase::Loading = Handle<Node>(*loading);
    }
    NavigationControllerBase::ResetHistory();
    EntryPointBase::NavigationController = std::make_shared<NavigationController>(*Last().pageBase);
}

}  // namespace ss
