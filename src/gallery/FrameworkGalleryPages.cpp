// The gallery's pages for the framework's popups and loaders.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gallery/BundleDemo.h"
#include "gallery/GalleryKit.h"
#include "gallery/GalleryPages.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/Widget.h"
#include "popups/SimpleImagePopUp.h"
#include "shell/NavigationControl.h"
#include "shell/UIButtonLockableBase.h"
#include "shell/UIButtonSimple.h"
#include "wiring/FrameworkTemplates.h"

namespace ss {
namespace {

/// What the popups page's buttons reach: the page that makes the popups and the line that lists them.
struct PopUpsShown {
    Handle<NavigationControl> page;
    Handle<Label> status;
};

int PanelDepthOf(const PopUpBase& popup) {
    const Panel* panel = popup.GetNode().GetComponent<Panel>();
    return panel ? panel->Depth() : 0;
}

/// The open popups, oldest first, each with its panel's depth.
void ShowOpenPopUps(const PopUpsShown& shown) {
    NavigationControl* page = shown.page.Get();
    if (!page) return;
    std::string text;
    if (page->LivePopUpCount() > 0) {
        for (const Handle<PopUpBase>& popup : page->PopUps) {
            text += text.empty() ? "Open, bottom to top: " : ", ";
            text += std::to_string(PanelDepthOf(*popup));
        }
    }
    GalleryKit::Show(shown.status, text.empty() ? "No popup open" : text);
}

/// Takes the popup off the page's list and closes it; it is destroyed once it has slid away.
void ClosePopUp(const PopUpsShown& shown, const Handle<PopUpBase>& popup) {
    PopUpBase* p = popup.Get();
    if (!p) return;
    if (NavigationControl* page = shown.page.Get()) std::erase(page->PopUps, popup);
    p->Close([node = Handle<Node>(p->GetNode())] {
        if (!node || node->DestroyRequested()) return;
        node->SetActive(false);
        if (node && !node->DestroyRequested()) Engine::Current()->Destroy(*node);
    });
    ShowOpenPopUps(shown);
}

/// Opens a template-built picture popup on the page: the plain one or the one on top. Its green button
/// opens a popup on top over it, its cross closes it; its box names its kind and depth.
void OpenPopUp(const std::shared_ptr<PopUpsShown>& shown, bool onTop) {
    NavigationControl* page = shown->page.Get();
    if (!page) return;
    auto* popup = dynamic_cast<SimpleImagePopUp*>(page->CreateSimpleImagePopUp(
        onTop ? &FrameworkTemplates::TilebayPopUp() : &FrameworkTemplates::SimpleImagePopUp()));
    if (!popup) return;
    if (Widget* box = popup->PopUpWidget.Get()) {
        const std::string kind = onTop ? "On top" : "Template";
        GalleryKit::TextAt(box->GetNode(), "Depth", kind + ", depth " + std::to_string(PanelDepthOf(*popup)),
                           {0, 150}, 28);
        if (onTop) box->SetColor(GalleryKit::Sky());
    }
    if (popup->YesButton)
        popup->YesButton->Click.Add([shown](UIButtonSimpleBase&) { OpenPopUp(shown, true); });
    const Handle<PopUpBase> self(*popup);
    if (popup->CancelCrossButton)
        popup->CancelCrossButton->Click.Add([shown, self](UIButtonSimpleBase&) { ClosePopUp(*shown, self); });
    // The back key closes the newest popup by itself.
    popup->ClosedEvent.Add([shown] { ShowOpenPopUps(*shown); });
    ShowOpenPopUps(*shown);
}

/// The two template-built picture popups beside a note drawn at depth 50: the plain one keeps its
/// template's depth (20) and shows under the note, the one on top takes the next free depth when it is
/// made and covers the note and every popup open.
void BuildPopUpsPage(Node& content) {
    Node* pageNode = content.Parent();
    NavigationControl* page = pageNode ? pageNode->GetComponent<NavigationControl>() : nullptr;
    if (!page) return;
    auto shown = std::make_shared<PopUpsShown>();
    shown->page = Handle<NavigationControl>(*page);
    shown->status = Handle<Label>(GalleryKit::TextAt(content, "Status", "No popup open", {0, -222}, 28));

    GalleryKit::Button(content, "Template", "Template popup", {-260, 130}, {300, 76})
        .Click.Add([shown](UIButtonSimpleBase&) { OpenPopUp(shown, false); });
    GalleryKit::Button(content, "OnTop", "Popup on top", {-260, 30}, {300, 76}, GalleryKit::Sky())
        .Click.Add([shown](UIButtonSimpleBase&) { OpenPopUp(shown, true); });

    Node& note = content.CreateChild("Note");
    note.GetTransform().SetLocalPosition({250, 30, 0});
    note.AddComponent<Panel>().SetDepth(50);
    GalleryKit::Box(note, "Face", {0, 0}, {250, 110}, GalleryKit::Yellow(), 1);
    GalleryKit::TextAt(note, "Caption", "A note at depth 50", {0, 0}, 26);

    GalleryKit::Paragraph(
        content, "Rules",
        "A popup's green button opens a popup on top over it; its cross closes it. The line "
        "above lists the open popups' depths.",
        {0, -250}, 600, 22);
}

/// A picture widget `size` units large at `at` under a caption.
TextureWidget& CaptionedPicture(Node& parent, const std::string& name, const std::string& caption, Vec2 at,
                                Vec2 size) {
    GalleryKit::TextAt(parent, name + "Caption", caption, {at.x, at.y + size.y / 2 + 30}, 26);
    Node& node = parent.CreateChild(name);
    node.GetTransform().SetLocalPosition({at.x, at.y, 0});
    TextureWidget& picture = node.AddComponent<TextureWidget>();
    picture.SetSize(size);
    picture.SetDepth(3);
    return picture;
}

/// The loader over asset bundles: the picture it loads (from the built-in resources), the picture of the
/// bundle it holds, and buttons that hand it the bundle and have it unload every bundle.
void BuildBundlesPage(Node& content) {
    BundleDemo& demo = content.AddComponent<BundleDemo>();
    demo.fromLoader = Handle<TextureWidget>(
        CaptionedPicture(content, "FromLoader", "Through its Load", {-220, 50}, {320, 240}));
    demo.fromBundle = Handle<TextureWidget>(
        CaptionedPicture(content, "FromBundle", "From the bundle it holds", {220, 50}, {320, 240}));
    demo.status = Handle<Label>(GalleryKit::TextAt(content, "Status", "", {0, -115}, 28));
    const Handle<BundleDemo> d(demo);
    GalleryKit::Button(content, "HandOver", "Hand the bundle over", {-200, -195}, {340, 72})
        .Click.Add([d](UIButtonSimpleBase&) {
            if (BundleDemo* b = d.Get()) b->HandOver();
        });
    GalleryKit::Button(content, "UnloadAll", "Unload all bundles", {200, -195}, {340, 72}, GalleryKit::Sky())
        .Click.Add([d](UIButtonSimpleBase&) {
            if (BundleDemo* b = d.Get()) b->UnloadAll();
        });
    GalleryKit::Paragraph(content, "Rules",
                          "Its Load reads the built-in resources, whatever bundles it holds; unloading them "
                          "takes along what was loaded from them.",
                          {0, -250}, 600, 22);
}

}  // namespace

std::vector<GalleryPage> FrameworkGalleryPages() {
    return {
        {"Popups", "Popups on top",
         "The template popup keeps its depth under the note; a popup on top takes the next free depth.",
         BuildPopUpsPage},
        {"Bundles", "Asset bundles",
         "A loader over asset bundles, which no setting selects: it is handed a bundle, asked about it, and "
         "unloads it.",
         BuildBundlesPage},
    };
}

}  // namespace ss
