/*
 * Drives popups through a started page and stepped time, checking how they open, arrange their
 * buttons, close and go away. The fixture puts templates in the entry, starts one page and runs a
 * frame; a test then asks the page for a popup, moves time on with Frames or Seconds, and reads
 * nodes, widgets and colliders back. Several tests hold a Handle to the popup's node, since
 * closing can end in its destruction and the handle then tests false. Screen size, the animation
 * switch and the entry's templates are shared settings, so their order against the popup's
 * creation matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/Texture.h"
#include "platform/core/Log.h"
#include "platform/widgets/Anchor.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/Stretch.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/TextureWidget.h"
#include "popups/ImagePopUp.h"
#include "popups/InputPopUp.h"
#include "popups/SimpleImagePopUp.h"
#include "popups/TextPopUp.h"
#include "popups/TilebayPopUp.h"
#include "shell/UIButtonLockableBase.h"
#include "support/ShellFixture.h"
#include "wiring/FrameworkTemplates.h"

namespace ss {
namespace {

/// A popup kind with no factory or entry slot of its own: it opens through the page's generic factory.
class BadgePopUp : public PopUpBase {
    SS_COMPONENT(BadgePopUp)

  protected:
    // The slide moves the whole popup node, as this kind has no inner layout. A TextPopUp slides
    // its PopUpLayout instead.
    Node* ObjectForOpenCloseAnimation() override { return &GetNode(); }
};

// Starts from one shown page with the text, picture and input templates in place. Tests about
// missing or unusual templates overwrite the entry's pointers, and the test about unshown pages
// adds further pages beside this one.
class PopUpTest : public ShellFixture {
  protected:
    PopUpTest() {
        // The entry holds pointers, so a template has to outlive its use there. The slots are
        // filled before the page starts, and one frame has run before a test opens anything.
        entry->PopUpTemplate = &FrameworkTemplates::TextPopUp();
        entry->ImagePopUpTemplate = &FrameworkTemplates::ImagePopUp();
        entry->InputPopUpTemplate = &FrameworkTemplates::InputPopUp();
        page = &AddPage("Page");
        StartOn(*page);
        Frames(1);
    }
    // The reset is a static call, so what it acts on outlives the fixture. Doing it in the
    // destructor also covers a test body that ends early at a failed ASSERT.
    ~PopUpTest() override { Stretch::ResetScreenSize(); }

    // CreatePopUp returns the base type; the cast gives tests the concrete fields, such as
    // PopUpLayout and Background. It depends on entry->PopUpTemplate holding a template with a
    // TextPopUp, which the constructor arranges.
    TextPopUp& OpenText() {
        auto* popup = dynamic_cast<TextPopUp*>(page->CreatePopUp());
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    static float Alpha(const Widget* w) { return w->Alpha(); }
    // Reads the relative offset on the button's Anchor rather than a position in pixels, so the
    // expected values need no screen size. The button must have an Anchor.
    static Vec2 Offset(const Handle<Node>& button) { return button->GetComponent<Anchor>()->relativeOffset; }

    RecordingPage* page = nullptr;
};

TEST_F(PopUpTest, OpeningHidesTheFirstFrameThenSlidesDownWhileTheBackdropFadesIn) {
    Screen::SetSize(1080, 1920);
    TextPopUp& popup = OpenText();
    // Two nodes matter here: the popup's own node is expected at zero from the start, while the
    // layout does the travelling.
    Node& layout = *popup.PopUpLayout;
    EXPECT_EQ(page->PopUps.size(), 1u);
    EXPECT_EQ(popup.GetTransform().LocalPosition(), Vec3::Zero());
    EXPECT_FALSE(layout.ActiveSelf());  // hidden for the first frame
    Frames(1);
    EXPECT_TRUE(layout.ActiveSelf());
    EXPECT_NEAR(layout.GetTransform().LocalPosition().y, 1920, 1);  // H / scale above its place
    // The backdrop settles at 0.5, so its final alpha can't show the overshoot; the peak is
    // collected frame by frame. Forty frames of about 16.7 ms make about 667 ms, by which time the
    // layout is back at y 0.
    float highest = 0;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        highest = std::max(highest, Alpha(popup.Background.Get()));
    }
    EXPECT_NEAR(layout.GetTransform().LocalPosition().y, 0, 1e-3);
    EXPECT_NEAR(Alpha(popup.Background.Get()), 0.5f, 1e-4);
    EXPECT_GT(highest, 0.5f);  // the back easing overshoots, unclamped
}

TEST_F(PopUpTest, ClosingTakesTouchesAwayRunsTheCompletionAndRaisesClosedOnce) {
    TextPopUp& popup = OpenText();
    // The popup reference dangles once the node is destroyed, so what comes after the close is
    // asked of this handle.
    Handle<Node> node(popup.GetNode());
    int closed = 0, completions = 0;
    popup.ClosedEvent.Add([&] { ++closed; });
    Seconds(0.7f);
    // The completion switches the node off, which is what brings a text popup to destroy itself.
    // Touches must be gone by the time Close returns, so the colliders are checked with no frame
    // in between; otherwise a second tap could still reach a button during the slide.
    popup.Close([&] {
        ++completions;
        if (node) node->SetActive(false);
    });
    EXPECT_FALSE(popup.OkButton->GetComponent<BoxCollider>()->Enabled());
    EXPECT_FALSE(popup.CancelButton->GetComponent<BoxCollider>()->Enabled());
    // At 0.3 s the slide is still running and the completion has not run; 0.4 s later, 0.7 s in
    // all, it has run once. Two more frames pass before the handle is expected to be empty.
    Seconds(0.3f);
    EXPECT_EQ(completions, 0);
    Seconds(0.4f);
    EXPECT_EQ(completions, 1);  // a text popup destroys itself when deactivated
    Frames(2);
    EXPECT_FALSE(node);
    EXPECT_EQ(closed, 1);
}

// The input popup derives its OK collider from its text while frames run, so a single check right
// after Close could miss a collider that is switched back on. Each kind is therefore opened, left
// to settle, closed, and sampled again and again during the slide.
TEST_F(PopUpTest, NoButtonOfAnyKindTakesTouchesWhileThePopupCloses) {
    Texture& picture = AssetStore::Create<Texture>(200, 100);
    // The template kind holds component handles, which may be unset; an unset one becomes null
    // here and the loops below pass over it. The other kinds hold nodes and need only Get().
    auto nodeOf = [](auto& handle) -> Node* { return handle ? &handle->GetNode() : nullptr; };
    const struct {
        const char* kind;
        // Openers are stored rather than run here, so one popup is open at a time and is destroyed
        // before the next is made. Their captures by reference hold because the table and the
        // picture live in the same test body.
        std::function<std::pair<PopUpBase*, std::vector<Node*>>()> open;
    } kinds[] = {
        {"text",
         [&] {
             TextPopUp& p = OpenText();
             p.SetCrossCancelVisible(true);
             return std::pair<PopUpBase*, std::vector<Node*>>{
                 &p, {p.OkButton.Get(), p.CancelButton.Get(), p.LaterButton.Get(), p.CrossCancel.Get()}};
         }},
        {"picture",
         [&] {
             ImagePopUpBase* p = page->CreateImagePopUp();
             p->Init(&picture);
             return std::pair<PopUpBase*, std::vector<Node*>>{
                 p, {p->YesButton.Get(), p->CancelButton.Get(), p->LaterButton.Get(), p->CloseButton.Get()}};
         }},
        {"input",
         [&] {
             auto* p = dynamic_cast<InputPopUp*>(page->CreateInputPopUp());
             p->Input->SetValue("12");  // OK takes touches only with text
             return std::pair<PopUpBase*, std::vector<Node*>>{
                 p, {p->OkButton.Get(), p->CancelButton.Get(), p->LaterButton.Get(), p->CrossCancel.Get()}};
         }},
        {"template",
         [&] {
             SimpleImagePopUpBase* p = page->CreateSimpleImagePopUp(&FrameworkTemplates::SimpleImagePopUp());
             return std::pair<PopUpBase*, std::vector<Node*>>{
                 p,
                 {nodeOf(p->YesButton), nodeOf(p->CancelButton), nodeOf(p->LaterButton),
                  nodeOf(p->CancelCrossButton)}};
         }},
    };
    for (const auto& kind : kinds) {
        auto [popup, buttons] = kind.open();
        ASSERT_NE(popup, nullptr) << kind.kind;
        Seconds(0.7f);
        // Without this count, a kind whose colliders were off from the start would pass the
        // closing check without proving anything.
        int touchable = 0;
        for (Node* b : buttons)
            if (b && b->GetComponent<BoxCollider>() && b->GetComponent<BoxCollider>()->Enabled()) ++touchable;
        EXPECT_GT(touchable, 0) << kind.kind << ": open, some button takes touches";
        popup->Close(nullptr);
        // Three steps of ten frames cover about half a second. The variable holds the count before
        // the step, so a failure labelled 20 was seen after 30 frames. The popup is destroyed
        // after this loop, as the node pointers are still read inside it.
        for (int frame = 0; frame < 30; frame += 10) {
            Frames(10);
            for (Node* b : buttons) {
                if (!b) continue;
                const BoxCollider* box = b->GetComponent<BoxCollider>();
                EXPECT_TRUE(!box || !box->Enabled())
                    << kind.kind << ": " << b->Name() << " at frame " << frame;
            }
        }
        Engine::Current()->Destroy(popup->GetNode());
        Frames(1);
    }
    AssetStore::Destroy(picture);
}

TEST_F(PopUpTest, APopupNeverShownRaisesClosedOnceWhenDestroyed) {
    // Made on a page that is not shown, and destroyed before that page ever was: by itself, with its
    // page, or after its page has been shown after all.
    const struct {
        const char* how;
        bool destroyPage;
        bool showFirst;
    } cases[] = {{"the popup", false, false}, {"its page", true, false}, {"after showing", false, true}};
    for (const auto& c : cases) {
        RecordingPage& hidden = AddPage(std::string("Hidden ") + c.how);
        TextPopUpBase* popup = hidden.CreatePopUp();
        ASSERT_NE(popup, nullptr) << c.how;
        int closed = 0;
        popup->ClosedEvent.Add([&] { ++closed; });
        if (c.showFirst) {
            hidden.GetNode().SetActive(true);
            Frames(1);
        }
        // No case calls Close, so the one ClosedEvent has to come from the destruction. Destroying
        // the page takes its popup along, and having been shown for a frame must not lead to a
        // second raise.
        Engine::Current()->Destroy(c.destroyPage ? hidden.GetNode() : popup->GetNode());
        Frames(2);
        EXPECT_EQ(closed, 1) << c.how;
    }
}

TEST_F(PopUpTest, AKindThatSurvivesDeactivationRunsItsCompletionAgainAndClosedStaysOnce) {
    Texture& picture = AssetStore::Create<Texture>(200, 100);
    ImagePopUpBase* popup = page->CreateImagePopUp();
    ASSERT_NE(popup, nullptr);
    popup->Init(&picture);
    Handle<Node> node(popup->GetNode());
    int closed = 0, completions = 0;
    popup->ClosedEvent.Add([&] { ++closed; });
    Seconds(0.7f);
    // Deactivating the popup here brings the completion round again, so it must bear being run
    // twice. The handle and DestroyRequested checks keep a run that arrives after the destruction
    // was requested away from the node, and the inner check covers a node that went away during
    // SetActive.
    auto completion = [&] {
        ++completions;
        if (node && !node->DestroyRequested()) {
            node->SetActive(false);
            if (node) Engine::Current()->Destroy(*node);
        }
    };
    popup->Close(completion);
    Seconds(0.8f);
    EXPECT_EQ(completions, 2);  // at the end of the slide, and once more as it deactivates itself
    EXPECT_FALSE(node);
    EXPECT_EQ(closed, 1);
    AssetStore::Destroy(picture);
}

TEST_F(PopUpTest, WithoutAnimationATextPopupShowsInPlaceAfterFiftyMilliseconds) {
    PopUpBase::AnimateOpenClose = false;
    TextPopUp& popup = OpenText();
    Panel* own = popup.GetNode().GetComponent<Panel>();
    // Without the animation the layout is active straight away, and alpha keeps the popup out of
    // sight instead. Two frames fall short of the 50 ms and five pass it, so both panels go from 0
    // to 1 between the two checks.
    EXPECT_TRUE(popup.PopUpLayout->ActiveSelf());
    EXPECT_EQ(own->Alpha(), 0);
    EXPECT_EQ(popup.HeaderPanel->Alpha(), 0);
    Frames(2);  // 33 ms
    EXPECT_EQ(own->Alpha(), 0);
    Frames(3);  // 83 ms
    EXPECT_EQ(own->Alpha(), 1);
    EXPECT_EQ(popup.HeaderPanel->Alpha(), 1);
    EXPECT_EQ(popup.PopUpLayout->GetTransform().LocalPosition(), Vec3::Zero());

    Handle<Node> node(popup.GetNode());
    popup.Close(nullptr);  // nothing visible changes
    Frames(2);
    EXPECT_TRUE(node);
    EXPECT_TRUE(node->ActiveSelf());
    // The handler is added after the Close call above, so this count covers the destruction alone.
    int closed = 0;
    popup.ClosedEvent.Add([&] { ++closed; });
    engine.Destroy(*node);  // destroyed without a close: still raised once
    Frames(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(PopUpTest, TextPopupButtonLayouts) {
    TextPopUp& popup = OpenText();
    // The flag mirrors the pair: with false OK is at -0.24 and Cancel at 0.24, with true they
    // change places. Going through several counts on one popup also shows that a layout undoes the
    // one before, as Later appears for three buttons and is hidden again for one.
    popup.SetButtonsCount(2, false);
    EXPECT_EQ(Offset(popup.OkButton), Vec2(-0.24f, -0.3f));
    EXPECT_EQ(Offset(popup.CancelButton), Vec2(0.24f, -0.3f));
    EXPECT_FALSE(popup.LaterButton->ActiveSelf());
    popup.SetButtonsCount(2, true);
    EXPECT_EQ(Offset(popup.OkButton), Vec2(0.24f, -0.3f));
    EXPECT_EQ(Offset(popup.CancelButton), Vec2(-0.24f, -0.3f));
    popup.SetButtonsCount(3, false);
    EXPECT_TRUE(popup.LaterButton->ActiveSelf());
    EXPECT_EQ(Offset(popup.OkButton), Vec2(-0.32f, -0.3f));
    EXPECT_EQ(Offset(popup.LaterButton), Vec2(0, -0.3f));
    EXPECT_EQ(popup.OkButtonLable->GetNode().GetComponent<Stretch>()->relativeSize, Vec2(0.24f, 0.18f));
    popup.SetButtonsCount(1, false);
    EXPECT_FALSE(popup.LaterButton->ActiveSelf());
    EXPECT_FALSE(popup.CancelButton->ActiveSelf());
    EXPECT_EQ(Offset(popup.OkButton), Vec2(0, -0.3f));
    // Seven matches no layout, so OK keeps the centred place it got from the one-button call.
    popup.SetButtonsCount(7, true);  // nothing changes
    EXPECT_EQ(Offset(popup.OkButton), Vec2(0, -0.3f));
}

TEST_F(PopUpTest, FontSizesFollowScreenHeightAndOrientation) {
    Screen::SetSize(1920, 1080);
    TextPopUp& landscape = OpenText();
    // Landscape takes 0.055 of the height: 1080 * 0.055 = 59.4 gives the title 59, and 59.4 / 20 *
    // 19 = 56.43 gives the message 56.
    EXPECT_EQ(landscape.Message->FontSize(), 56);  // 1080 * 0.055 / 20 * 19
    EXPECT_EQ(landscape.Title->FontSize(), 59);
    // A square screen is treated as portrait and takes the smaller factor 0.04: 43.2 / 20 * 19 =
    // 41.04. The message is read after SetOkFontSize has run on the resized screen.
    Screen::SetSize(1080, 1080);
    landscape.SetOkFontSize(20);
    EXPECT_EQ(landscape.Message->FontSize(), 41);  // 1080 * 0.04 / 20 * 19
}

TEST_F(PopUpTest, PictureIsFittedInsideTheScreenLessTheMarginAndButtonsShareItsWidth) {
    Screen::SetSize(1920, 1080);
    Stretch::ResetScreenSize();
    Texture& picture = AssetStore::Create<Texture>(1000, 500);
    auto* popup = dynamic_cast<ImagePopUp*>(page->CreateImagePopUp());
    ASSERT_NE(popup, nullptr);
    // The margin must be set before Init, which does the fitting. Taking 5 percent off each side
    // leaves 1728 x 972 of 1920 x 1080; the 2:1 picture reaches the width first and becomes 1728 x
    // 864.
    popup->MarginPercent = 5;
    popup->Init(&picture, 1);
    EXPECT_EQ(popup->Message->Size(), Vec2(1728, 864));
    SpriteWidget* yes = popup->YesButton->GetComponent<SpriteWidget>();
    // A single button takes half the picture's width, 1728 / 2 = 864, while three share it, 1728 /
    // 3 = 576. The height is 172 in both layouts.
    EXPECT_EQ(yes->Size(), Vec2(864, 172));
    EXPECT_EQ(yes->GetPivot(), Pivot::Bottom);
    EXPECT_TRUE(popup->YesButton->ActiveSelf());
    EXPECT_FALSE(popup->CancelButton->ActiveSelf());
    popup->SetButtonsCount(3);
    for (const Handle<Node>& b : {popup->YesButton, popup->CancelButton, popup->LaterButton}) {
        EXPECT_TRUE(b->ActiveSelf());
        EXPECT_EQ(b->GetComponent<SpriteWidget>()->Size(), Vec2(576, 172));
    }
    AssetStore::Destroy(picture);
}

TEST_F(PopUpTest, UnderAScaledPageThePictureStillFitsTheScreenInPixels) {
    Screen::SetSize(1920, 1080);
    Stretch::ResetScreenSize();
    entry->GetNode().GetTransform().SetLocalScale({2, 2, 1});  // the game fits its design screen this way
    Texture& picture = AssetStore::Create<Texture>(1000, 500);
    auto* popup = dynamic_cast<ImagePopUp*>(page->CreateImagePopUp());
    ASSERT_NE(popup, nullptr);
    popup->MarginPercent = 5;
    // Widget sizes are local units that the entry's scale of 2 doubles on screen, so the fitted
    // size is halved: 1728 / 2 = 864 and 864 / 2 = 432. The scale has to be in place before this
    // call.
    popup->Init(&picture, 3);
    EXPECT_EQ(popup->Message->Size(), Vec2(864, 432));  // 1728 x 864 screen pixels, as unscaled
    AssetStore::Destroy(picture);
}

TEST_F(PopUpTest, MissingTemplatesAndPanelsAreLoggedAndNothingBreaks) {
    LogCapture loggedErrors;  // the errors this test provokes, checked at its end
    LogCapture log;
    entry->PopUpTemplate = nullptr;
    EXPECT_EQ(page->CreatePopUp(), nullptr);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "no text popup template"), 1);

    // Static because the entry keeps the template's address. The root gets an ImagePopUp but no
    // Panel, which must give a logged error and still a popup, not a null result.
    static const ObjectTemplate bare("Bare Image", [](Node& root) { root.AddComponent<ImagePopUp>(); });
    EXPECT_EQ(page->CreateSimpleImagePopUp(nullptr), nullptr);
    entry->ImagePopUpTemplate = &bare;
    ImagePopUpBase* popup = page->CreateImagePopUp();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "has no panel"), 1);
    Texture& picture = AssetStore::Create<Texture>(10, 10);
    // Init logs its error and the popup lives on, so Close and two frames are run as well to show
    // that later calls cope with the same gap.
    popup->Init(&picture);
    popup->Close(nullptr);
    Frames(2);
    static const ObjectTemplate empty("Empty Text", [](Node& root) { root.AddComponent<TextPopUp>(); });
    entry->PopUpTemplate = &empty;
    TextPopUpBase* text = page->CreatePopUp();
    ASSERT_NE(text, nullptr);
    // The template wires no button, title or layout, so these calls work on unset fields. Forty
    // frames, about 667 ms, carry the close past the usual length of the slide, so its end is
    // exercised too.
    text->SetButtonsCount(3, true);
    text->SetTitle("t");
    text->Close(nullptr);
    Frames(40);
    AssetStore::Destroy(picture);
    EXPECT_EQ(loggedErrors.Count(LogLevelKind::Error, "ImagePopUp: Init needs the popup's panel"), 1);
    EXPECT_EQ(
        loggedErrors.Count(LogLevelKind::Error,
                           "NavigationControl: no simple picture popup template to create a popup from"),
        1);
}

// The popup on top is the template-built picture popup made from its own template; at its creation it
// takes the next free panel depth, above a higher panel of the page and above every popup open (another
// popup on top too), while a hidden panel counts for nothing and the plain kind keeps its template's depth.
TEST_F(PopUpTest, APopupOnTopTakesTheNextFreePanelDepthAtItsCreation) {
    Node& note = page->GetNode().CreateChild("Note");
    // 50 is the highest depth that counts, so the first popup on top gets 51 and the second 52.
    // Had the switched-off panel at 500 counted, they would have got 501 and 502.
    note.AddComponent<Panel>().SetDepth(50);
    Node& hidden = page->GetNode().CreateChild("Hidden");
    hidden.AddComponent<Panel>().SetDepth(500);
    hidden.SetActive(false);
    auto depthOf = [](PopUpBase* popup) { return popup->GetNode().GetComponent<Panel>()->Depth(); };

    // The note already sits at 50 when this one is made, yet it keeps 20 and so stays below the
    // note.
    SimpleImagePopUpBase* plain = page->CreateSimpleImagePopUp(&FrameworkTemplates::SimpleImagePopUp());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(depthOf(plain), 20);
    SimpleImagePopUpBase* first = page->CreateSimpleImagePopUp(&FrameworkTemplates::TilebayPopUp());
    ASSERT_NE(dynamic_cast<TilebayPopUp*>(first), nullptr);
    EXPECT_TRUE(first->YesButton && first->CancelCrossButton) << "wired by its template";
    EXPECT_EQ(depthOf(first), 51);
    Frames(1);
    SimpleImagePopUpBase* second = page->CreateSimpleImagePopUp(&FrameworkTemplates::TilebayPopUp());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(depthOf(second), 52);
    const Panel* top = second->GetNode().GetComponent<Panel>();
    // Checks the enabled panels at large instead of the known ones, so a tie at 52 from elsewhere
    // would show up. The hidden panel at 500 would fail the comparison, so it must be absent from
    // this list.
    for (const Panel* panel : Panel::EnabledPanels()) EXPECT_TRUE(panel == top || panel->Depth() < 52);
    EXPECT_EQ(page->LivePopUpCount(), 3u);
}

// Both template-built picture popups dim the page behind them: their backdrop, drawn with its colour's
// alpha times its own, fades in to half opacity.
TEST_F(PopUpTest, TemplatePopupsDimThePageBehindThem) {
    for (const ObjectTemplate* t :
         {&FrameworkTemplates::SimpleImagePopUp(), &FrameworkTemplates::TilebayPopUp()}) {
        SCOPED_TRACE(t->Name());
        auto* popup = dynamic_cast<SimpleImagePopUp*>(page->CreateSimpleImagePopUp(t));
        ASSERT_NE(popup, nullptr);
        // Refers to the popup's own widget, so both readings have to come before the Destroy
        // below. Checking one of the two alphas alone could pass for a backdrop that stays
        // invisible.
        const Widget& backdrop = *popup->Background;
        EXPECT_EQ(backdrop.GetColor().a * backdrop.Alpha(), 0);
        Seconds(0.7f);
        EXPECT_NEAR(backdrop.GetColor().a * backdrop.Alpha(), 0.5f, 1e-4);
        Engine::Current()->Destroy(popup->GetNode());
        Frames(1);
    }
}

TEST_F(PopUpTest, InputPopupTakesOkTouchesOnlyWithText) {
    auto* popup = dynamic_cast<InputPopUp*>(page->CreateInputPopUp());
    ASSERT_NE(popup, nullptr);
    popup->SetPlaceholder("?");
    // The collider follows the text as frames run, so frames are stepped before it is read. A
    // placeholder is not text: with just "?" set, OK still refuses touches.
    Frames(2);
    BoxCollider* ok = popup->OkButton->GetComponent<BoxCollider>();
    EXPECT_FALSE(ok->Enabled());
    popup->Input->SetValue("12");
    Frames(1);
    EXPECT_TRUE(ok->Enabled());
    EXPECT_EQ(popup->InputText(), "12");
    EXPECT_EQ(popup->Input->label->FontSize(), popup->Message->FontSize());
}

TEST_F(PopUpTest, AKindOfItsOwnOpensFromItsTemplateThroughTheGenericFactoryAndTheBackKeyClosesIt) {
    static const ObjectTemplate badge("Badge", [](Node& root) {
        root.AddComponent<Panel>().SetDepth(20);
        root.AddComponent<BadgePopUp>();
    });
    // Has a panel but no BadgePopUp, which sets a wrong template apart from a null one: each gives
    // its own error, and neither leaves an entry in page->PopUps.
    static const ObjectTemplate plain("Plain", [](Node& root) { root.AddComponent<Panel>(); });
    LogCapture log;
    EXPECT_EQ(page->CreatePopUpFrom<BadgePopUp>(nullptr), nullptr);
    EXPECT_EQ(page->CreatePopUpFrom<BadgePopUp>(&plain), nullptr);
    EXPECT_EQ(
        log.Count(LogLevelKind::Error, "NavigationControl: no BadgePopUp template to create a popup from"),
        1);
    EXPECT_EQ(
        log.Count(LogLevelKind::Error, "NavigationControl: the BadgePopUp template has no popup component"),
        1);
    EXPECT_TRUE(page->PopUps.empty());

    BadgePopUp* popup = page->CreatePopUpFrom<BadgePopUp>(&badge);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetNode().Parent(), &page->GetNode());
    ASSERT_EQ(page->PopUps.size(), 1u);
    EXPECT_EQ(page->PopUps[0].Get(), popup);
    Handle<Node> node(popup->GetNode());
    Seconds(0.7f);
    // The key takes the popup out of PopUps at once, while its node lasts until the slide is over,
    // so the two are checked at different times.
    PressKey(Key::Escape);
    EXPECT_TRUE(page->PopUps.empty());
    Seconds(0.7f);
    EXPECT_FALSE(node);
}

TEST_F(PopUpTest, BackKeyClosesAPopupWithTheSlide) {
    TextPopUp& popup = OpenText();
    Handle<Node> node(popup.GetNode());
    Seconds(0.7f);
    PressKey(Key::Escape);
    EXPECT_TRUE(page->PopUps.empty());
    EXPECT_TRUE(node);
    Seconds(0.7f);
    EXPECT_FALSE(node);
    // The key must be used up by the popup: closing it may not also count as a request to leave
    // the application.
    EXPECT_FALSE(Application::QuitRequested());
}

}  // namespace
}  // namespace ss
