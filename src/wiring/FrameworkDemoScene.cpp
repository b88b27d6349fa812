/*
 * Builds a small scene that exercises the framework: two pages, buttons that navigate between
 * them, four buttons that open popups and one behind the child lock. Helper functions assemble the
 * pages and buttons, and BuildFrameworkDemoScene wires them to an entry and a controller. Click
 * handlers open popups through the first page and close them through the controller in the shared
 * slot. That slot is filled last, so handlers look it up when they run. A status label on the
 * first page shows what happened.
 */
#include "wiring/FrameworkDemoScene.h"

#include <memory>
#include <string>

#include "effects/NodeExtendetMethods.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/widgets/Anchor.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/Stretch.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"
#include "popups/ImagePopUp.h"
#include "popups/InputPopUp.h"
#include "popups/SimpleImagePopUp.h"
#include "popups/TextPopUp.h"
#include "shell/EntryPointBase.h"
#include "shell/PageBase.h"
#include "shell/UIButtonGoBack.h"
#include "shell/UIButtonLockable.h"
#include "shell/UIButtonNavigateTo.h"
#include "shell/UIButtonSimple.h"
#include "ui/LoadingPageSplashScreenBase.h"
#include "ui/UiArt.h"
#include "ui/WidgetKit.h"
#include "wiring/FrameworkTemplates.h"
#include "wiring/NavigationController.h"

namespace ss {
namespace {

constexpr Color kInk = WidgetKit::Ink;

/// A centred label on `node`, above the pages' art.
Label& Caption(Node& node, const std::string& text, int size) {
    // Depth 5 is above the 3 used for button sprites, so a caption is drawn over its button.
    return WidgetKit::CentredText(node, text, size, kInk, 5);
}

template <class B>
B& Button(Node& page, const std::string& name, const std::string& sprite, const std::string& caption,
          Vec2 at) {
    Node& node = WidgetKit::Child(page, name, at);
    WidgetKit::Sprite(node, UiArt::UiAtlas(), sprite, 3);
    // The collider takes its size from the widget, so the touch area follows the sprite added just
    // before. The button component comes last, when both are already on the node.
    node.AddComponent<BoxCollider>().autoResizeToWidget = true;
    Caption(WidgetKit::Child(node, "Caption", {0, -72}), caption, 24);
    return node.AddComponent<B>();
}

Node& Page(Node& parent, const std::string& name, const std::string& title, Color tint, int depth) {
    Node& node = parent.CreateChild(name);
    // Switched off before anything is added, so the page stays hidden until it is navigated to.
    node.SetActive(false);
    node.AddComponent<Panel>().SetDepth(depth);
    Node& background = node.CreateChild("Background");
    TextureWidget& picture = background.AddComponent<TextureWidget>();
    picture.SetTexture(UiArt::Picture("Textures/background"));
    picture.SetColor(tint);
    // Lets the background fill the available area instead of keeping the picture's own size.
    background.AddComponent<Stretch>();
    Caption(WidgetKit::Child(node, "Title", {0, 300}), title, 56)
        .SetEffect(Label::Effect::Outline, Color::White(), {2, 2});
    node.AddComponent<PageBase>();
    return node;
}

void GoBack(UIButtonSimpleBase&) {
    // Closing a popup and leaving a page both go through the controller's GoBack, so the history
    // stays in step with what is shown. An empty slot makes the click do nothing.
    if (auto& controller = EntryPointBase::NavigationController) controller->GoBack();
}

// Accepts a null node or one without a button, since a popup template need not provide each
// button.
void CloseOn(Node* button) {
    if (!button) return;
    if (auto* b = button->GetComponent<UIButtonSimpleBase>()) b->Click.Add(GoBack);
}

void Report(const Handle<Label>& status, const std::string& text) {
    // Handlers keep their own copy of the handle and it is tested here, so a report after the
    // label is gone is dropped.
    if (status) status->SetText(text);
}

}  // namespace

void BuildFrameworkDemoScene(Engine& engine) {
    Node& root = engine.CreateNode("Framework");
    WidgetRoot& widgetRoot = root.AddComponent<WidgetRoot>();
    widgetRoot.scaling = WidgetRoot::Scaling::Fit;
    root.AddComponent<WidgetCamera>();

    Node& app = root.CreateChild("Application");
    EntryPointBase& entry = app.AddComponent<EntryPointBase>();
    // EntryPointBase::Awake does not fill Current; shell::Application does that for itself, so a
    // plain entry needs it set by hand.
    EntryPointBase::Current = entry;
    FrameworkTemplates::FillEntry(entry);

    Node& one = Page(app, "PageOne", "Page one", Color::White(), 0);
    Node& two = Page(app, "PageTwo", "Page two", Color::Hex(0xFFE3B8), 0);
    // Page adds a PageBase to each node it makes, so the pointer is not tested. The handlers below
    // hold this page by reference, which works because their buttons are children of its node.
    PageBase& first = *one.GetComponent<PageBase>();

    Handle<Label> status(Caption(WidgetKit::Child(one, "Status", {0, 220}), "Ready", 30));

    auto& next = Button<UIButtonNavigateTo>(one, "Next", "btn_ok", "Next page", {380, -250});
    // The target is the page's node, not its component, so page two has to exist before this
    // button is wired.
    next.TargetPanel = Handle<Node>(two);
    Button<UIButtonGoBack>(two, "Back", "btn_back", "Back", {-380, -250});

    auto& text = Button<UIButtonSimple>(one, "Text", "btn_yes", "Text", {-330, 40});
    // Each click asks for a new popup, so its texts and handlers are set every time. If the page
    // gives none, the status text stays as it is.
    text.Click.Add([&first, status](UIButtonSimpleBase&) {
        TextPopUpBase* popup = first.CreatePopUp();
        if (!popup) return;
        popup->SetTitle("Hello!");
        popup->SetMessage("Pages own their popups. The back key closes the newest one.");
        popup->SetOkButtonLable("OK");
        popup->SetCancelButtonLable("Cancel");
        popup->SetButtonsCount(2, false);
        CloseOn(popup->OkButton.Get());
        CloseOn(popup->CancelButton.Get());
        // Bound to the popup's own event and not to a button, so the status also changes when the
        // popup is closed by the back key.
        popup->ClosedEvent.Add([status] { Report(status, "Text popup closed"); });
        Report(status, "Text popup open");
    });
    auto& picture = Button<UIButtonSimple>(one, "Picture", "btn_yes", "Picture", {-110, 40});
    picture.Click.Add([&first, status](UIButtonSimpleBase&) {
        ImagePopUpBase* popup = first.CreateImagePopUp();
        if (!popup) return;
        popup->Init(UiArt::Picture("Textures/background"), 3);
        for (Node* b : {popup->YesButton.Get(), popup->CancelButton.Get(), popup->LaterButton.Get(),
                        popup->CloseButton.Get()})
            CloseOn(b);
        popup->ClosedEvent.Add([status] { Report(status, "Picture popup closed"); });
        Report(status, "Picture popup open");
    });
    auto& input = Button<UIButtonSimple>(one, "Input", "btn_yes", "Input", {110, 40});
    input.Click.Add([&first, status](UIButtonSimpleBase&) {
        // The cast gives access to the members of InputPopUp used below; a null result from the
        // page or a popup of another type ends the handler.
        auto* popup = dynamic_cast<InputPopUp*>(first.CreateInputPopUp());
        if (!popup) return;
        popup->SetPlaceholder("?");
        if (popup->Message) popup->Message->SetText("How many stars? Type a number.");
        CloseOn(popup->OkButton.Get());
        CloseOn(popup->CancelButton.Get());
        popup->ClosedEvent.Add([status] { Report(status, "Input popup closed"); });
        Report(status, "Input popup open");
    });
    auto& simple = Button<UIButtonSimple>(one, "Simple", "btn_yes", "Template", {330, 40});
    simple.Click.Add([&first, status](UIButtonSimpleBase&) {
        SimpleImagePopUpBase* popup = first.CreateSimpleImagePopUp(&FrameworkTemplates::SimpleImagePopUp());
        if (!popup) return;
        // This popup holds button components rather than nodes, so GoBack is added directly
        // without CloseOn.
        if (popup->YesButton) popup->YesButton->Click.Add(GoBack);
        if (popup->CancelCrossButton) popup->CancelCrossButton->Click.Add(GoBack);
        popup->ClosedEvent.Add([status] { Report(status, "Template popup closed"); });
        Report(status, "Template popup open");
    });

    auto& gate = Button<UIButtonLockable>(one, "Gate", "btn_close", "Hold 2 s", {-380, -250});
    // With the lock on, Click is meant to arrive after the hold, and the handler reports it as
    // unlocked.
    gate.UseChildLock = true;
    gate.Click.Add([status](UIButtonSimpleBase&) { Report(status, "Unlocked!"); });

    // The loading page: one instance for the run, hidden until a loading-page transition.
    if (Node* loading = NodeExtendetMethods::AddChild(&app, entry.LoadingSplashScreenTemplate, true)) {
        loading->SetName("Loading Page");
        if (auto* page = loading->GetComponent<LoadingPageSplashScreenBase>()) page->Init();
        loading->SetActive(false);
        // Filling the slot here makes EntryPointBase::CreateLoadingPage return early, so Start
        // does not create a second loading page.
        EntryPointBase::Loading = Handle<Node>(*loading);
    }

    // The history is shared by controllers, so it is emptied before the new one is made; otherwise
    // going back could lead to pages of an earlier scene.
    NavigationControllerBase::ResetHistory();
    EntryPointBase::NavigationController = std::make_shared<NavigationController>(first);
}

}  // namespace ss
