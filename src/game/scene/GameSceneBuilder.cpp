#include "game/scene/GameSceneBuilder.h"

#include <algorithm>

#include "game/ChildrenPage.h"
#include "game/GamePage.h"
#include "game/GameTasksManager.h"
#include "game/LanguageSwitch.h"
#include "game/ParentsPage.h"
#include "game/ReportPage.h"
#include "game/Scaler.h"
#include "game/TilebayTasksManager.h"
#include "game/scene/ChildrenPageBuilder.h"
#include "game/scene/ModuleFinish.h"
#include "game/scene/MoreGamesBuilder.h"
#include "game/scene/ParentsPageBuilder.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"
#include "promotion/AppData.h"
#include "shell/NavigationControllerBase.h"
#include "ui/AppLocalizer.h"
#include "wiring/Application.h"
#include "wiring/FrameworkTemplates.h"

namespace ss {
namespace {

constexpr Vec2 kDesign{1024, 769};
/// The children's page lies over the parents' page.
constexpr int kChildrenDepth = 50;

std::optional<std::vector<GameTask>>& ModuleTasks() {
    static std::optional<std::vector<GameTask>> tasks;
    return tasks;
}

/// The page's tasks manager: an asset, made for each build of the scene.
GameTasksManagerBase& MakeManager() {
    // The optional is tested, not the list's size: a set but empty list still selects the module
    // manager.
    if (const auto& tasks = ModuleTasks()) {
        auto& module = AssetStore::Create<TilebayTasksManager>();
        module.SetName("TilebayTasksManager");
        // Copied, so the stored list stays intact and a later Build starts from the same tasks.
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
    // Without the picture the cover stays an empty panel and the build goes on.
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
    // A build links only to the pages its catalog names. Where it names no store page (the desktop's),
    // the heart, the back key's posters and the more-games entry stay off: they would all open one.
    const bool storePages = AppData::MayOpen("store");
    entry.ShowExternalLinks = storePages;
    entry.ShowSplashScreen = false;
    FrameworkTemplates::FillEntry(entry);
    // Promotion posters fill the screen: their buttons sit on the poster.
    entry.ImagePopUpTemplate = &FrameworkTemplates::PosterPopUp();
    entry.MoreGamesTemplate = &MoreGamesBuilder::Page();
    // The back key on the main screen offers the sibling apps, one poster each, before it quits.
    entry.ShowPromotion = storePages;
    entry.Promos = {"countcritters", "shapesprouts", "letterlanterns", "tilebay"};
}

}  // namespace

float GameSceneBuilder::FitFactor(float width, float height) {
    // A zero or negative size gives scale 1, which keeps the page from collapsing to nothing or
    // being mirrored.
    if (width <= 0 || height <= 0) return 1;
    // The smaller ratio wins, so neither side overflows: 2048 x 1536 gives min(2.0, 1.997) =
    // 1.997, and the design then covers about 2045 x 1536 pixels.
    return std::min(width / kDesign.x, height / kDesign.y);
}

// Replaces the whole setting: std::nullopt returns to the stand-alone game at the next Build,
// while a scene already built keeps the manager it got.
void GameSceneBuilder::SetModuleTasks(std::optional<std::vector<GameTask>> tasks) {
    ModuleTasks() = std::move(tasks);
}

// Refers to the one shared object, so a reference kept by a caller shows the new page after the
// next Build.
const GamePageBuilder::Parts& GameSceneBuilder::LastParts() {
    return Last();
}

void GameSceneBuilder::Build(Engine& engine) {
    Node& root = engine.CreateNode("Game");
    root.SetActive(false);  // staging: every Awake sees its fields set
    root.AddComponent<WidgetRoot>().scaling = WidgetRoot::Scaling::PixelPerfect;
    root.AddComponent<WidgetCamera>();
    BuildBackground(root);

    Node& app = root.CreateChild("Application");
    const float fit = FitFactor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    app.GetTransform().SetLocalScale({fit, fit, 1});
    // The entry first: at its creation it fills the shared slots and the player's progress that the
    // page's components read, and it deactivates its pages until navigation enters them.
    shell::Application& entry = app.AddComponent<shell::Application>();
    ConfigureEntry(entry);
    LanguageSwitch::Configure(app.AddComponent<AppLocalizer>());

    Last() = GamePageBuilder::Build(app, &MakeManager());
    Node& page = *Last().pageNode;
    if (ModuleTasks()) page.AddComponent<ModuleFinish>().page = Last().page;
    if (Node* menu = page.Find("Controls/Menu")) {
        Node& parents = ParentsPageBuilder::Build(app, *menu);
        // The parents' page offers the progress report as a row (made when the page wakes).
        Node* settings = parents.Find("Settings");
        ParentsPage* rows = settings ? settings->GetComponent<ParentsPage>() : nullptr;
        if (rows && Last().report) rows->ReportPage = Handle<Node>(Last().report->GetNode());
        ChildrenPage& children = ChildrenPageBuilder::Build(app, kChildrenDepth);
        if (rows) rows->ChildrenPage = Handle<Node>(children.GetNode());
    }
    entry.SetStartPage(page);
    NavigationControllerBase::ResetHistory();
    root.SetActive(true);
}

}  // namespace ss
