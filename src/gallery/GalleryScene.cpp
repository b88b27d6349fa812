/*
 * Builds the gallery as one node tree: a root that scales to fit, an application node carrying the
 * entry component, an index page and one page per GalleryPage. Page() makes the frame that the
 * index and the pages share, BuildPage adds text, content and a back button to it, and BuildIndex
 * lays out the buttons that lead to the pages. The pages must exist before BuildIndex runs,
 * because it looks them up by name. Navigation starts last, from the PageBase on the index.
 */
#include "gallery/GalleryScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "effects/NodeExtendetMethods.h"
#include "gallery/GalleryKit.h"
#include "gallery/GalleryPages.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Stretch.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"
#include "shell/EntryPointBase.h"
#include "shell/PageBase.h"
#include "shell/UIButtonGoBack.h"
#include "shell/UIButtonNavigateTo.h"
#include "ui/LoadingPageSplashScreenBase.h"
#include "ui/UiArt.h"
#include "wiring/FrameworkTemplates.h"
#include "wiring/NavigationController.h"

namespace ss {
namespace {

constexpr int kColumns = 4;
constexpr Vec2 kIndexButton{230, 76};
constexpr float kIndexStepX = 250;
constexpr float kIndexStepY = 96;
constexpr float kIndexTop = 190;

Node& Page(Node& parent, const std::string& name, const std::string& title, Color tint) {
    Node& node = parent.CreateChild(name);
    // Switched off before any component is added, so nothing wakes during the build. Page builders
    // rely on this when they add a component first and fill its fields afterwards.
    node.SetActive(false);
    node.AddComponent<Panel>();
    Node& background = node.CreateChild("Background");
    TextureWidget& picture = background.AddComponent<TextureWidget>();
    picture.SetTexture(UiArt::Picture("Textures/background"));
    picture.SetColor(tint);
    background.AddComponent<Stretch>();
    GalleryKit::TextAt(node, "Title", title, {0, 330}, 48)
        .SetEffect(Label::Effect::Outline, Color::White(), {2, 2});
    node.AddComponent<PageBase>();
    return node;
}

void BuildIndex(Node& index, Node& app, const std::vector<GalleryPage>& pages) {
    GalleryKit::Paragraph(index, "Description",
                          "Every framework facility at work. Tap a page; the back key returns.", {0, 290},
                          900, 24);
    // Rounds up, so 10 pages take (10 + 3) / 4 = 3 rows. Up to six rows keep full size; seven give
    // a scale of 6 / 7.
    const int rows = static_cast<int>((pages.size() + kColumns - 1) / kColumns);
    // Many pages shrink the grid so that it still fits between the title and the bottom edge.
    const float scale = std::min(1.0f, 6.0f / static_cast<float>(std::max(rows, 1)));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int column = static_cast<int>(i % kColumns);
        const int row = static_cast<int>(i / kColumns);
        // A short last row is centred by its own count: with 10 pages, row 2 holds two buttons at
        // x = -125 and 125, while a full row runs from -375 to 375.
        const int inRow = std::min<int>(kColumns, static_cast<int>(pages.size()) - row * kColumns);
        const Vec2 at{
            (static_cast<float>(column) - 0.5f * static_cast<float>(inRow - 1)) * kIndexStepX * scale,
            kIndexTop - static_cast<float>(row) * kIndexStepY * scale};
        Node& face = GalleryKit::ButtonFace(index, pages[i].name, pages[i].caption, at, kIndexButton);
        face.GetTransform().SetLocalScale({scale, scale, 1});
        // Find is dereferenced unchecked, so the page's node must already be under `app` with
        // exactly this name.
        face.AddComponent<UIButtonNavigateTo>().TargetPanel = Handle<Node>(*app.Find(pages[i].name));
    }
}

void BuildPage(Node& app, const GalleryPage& page) {
    Node& node = Page(app, page.name, page.caption, Color::White());
    GalleryKit::Paragraph(node, "Description", page.description, {0, 292}, 900, 22);
    Node& content = node.CreateChild("Content");
    // An empty std::function throws when called, so a page without a builder just keeps its frame.
    if (page.build) page.build(content);
    Node& back = GalleryKit::ButtonFace(node, "Back", "Back", {-400, -330}, {160, 64}, GalleryKit::Yellow());
    back.AddComponent<UIButtonGoBack>();
}

}  // namespace

void BuildGalleryScene(Engine& engine) {
    Node& root = engine.CreateNode("Gallery");
    root.AddComponent<WidgetRoot>().scaling = WidgetRoot::Scaling::Fit;
    root.AddComponent<WidgetCamera>();

    Node& app = root.CreateChild("Application");
    EntryPointBase& entry = app.AddComponent<EntryPointBase>();
    EntryPointBase::Current = entry;
    FrameworkTemplates::FillEntry(entry);

    const std::vector<GalleryPage> pages = GalleryPages();
    Node& index = Page(app, "Index", "Gallery", Color::White());
    for (const GalleryPage& page : pages) BuildPage(app, page);
    BuildIndex(index, app, pages);

    // The splash screen comes from a template on the entry, so FillEntry has to run first. It is
    // initialised, then hidden until something shows it.
    if (Node* loading = NodeExtendetMethods::AddChild(&app, entry.LoadingSplashScreenTemplate, true)) {
        loading->SetName("Loading Page");
        if (auto* page = loading->GetComponent<LoadingPageSplashScreenBase>()) page->Init();
        loading->SetActive(false);
        EntryPointBase::Loading = Handle<Node>(*loading);
    }

    NavigationControllerBase::ResetHistory();
    EntryPointBase::NavigationController =
        std::make_shared<NavigationController>(*index.GetComponent<PageBase>());
}

}  // namespace ss
