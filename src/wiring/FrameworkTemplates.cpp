/*
 * Builds the framework's popups, banner, splash page and loading page as node trees in code. Each
 * builder puts a panel on the root, creates the child widgets, then adds the component that drives
 * them; most builders end by filling that component's handles with the widgets just made. The
 * accessors at the end wrap one builder each in an ObjectTemplate, and FillEntry stores the
 * addresses of six of these in an entry point, from which NavigationControl takes its text,
 * picture and input popup templates. Panel depths set the stacking between trees, while the small
 * depths given to sprites and labels order them within their panel.
 */
#include "wiring/FrameworkTemplates.h"

#include <string>

#include "platform/assets/ObjectTemplate.h"
#include "platform/core/Node.h"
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
#include "shell/EntryPointBase.h"
#include "shell/UIButtonLockable.h"
#include "shell/UIButtonSimple.h"
#include "ui/Captions.h"
#include "ui/LoadingPageSplashScreen.h"
#include "ui/SplashScreenPage.h"
#include "ui/UIChildLockBannerBalloon.h"
#include "ui/UiArt.h"
#include "ui/WidgetKit.h"

namespace ss {
namespace {

constexpr Color kInk = WidgetKit::Ink;
// What a popup's backdrop dims the screen with as it fades in.
constexpr Color kDim = Color::Hex(0x1E2333);

// Ties the art to the Ui atlas: a sprite name passed to any builder here has to exist in that
// atlas.
SpriteWidget& Sprite(Node& node, const std::string& name, int depth) {
    return WidgetKit::Sprite(node, UiArt::UiAtlas(), name, depth);
}

Label& Text(Node& node, const std::string& text, int size, Color colour, int depth, bool bold = false) {
    return WidgetKit::CentredText(node, text, size, colour, depth,
                                  bold ? WidgetKit::BoldFont : WidgetKit::RegularFont);
}

/// A solid face stretched over the screen that catches the touches meant for what lies behind.
Widget& Backdrop(Node& parent, const std::string& name, Color colour) {
    // The stretch sizes the face and the collider follows the face, so the area that catches
    // touches grows and shrinks with it. No container is named, unlike the stretches below that
    // follow a popup's box.
    Node& node = parent.CreateChild(name);
    Widget& w = node.AddComponent<Widget>();
    w.SetDrawSolid(true);
    w.SetColor(colour);
    node.AddComponent<Stretch>();
    node.AddComponent<BoxCollider>().autoResizeToWidget = true;
    return w;
}

/// A popup's panel and its backdrop, transparent until the popup fades it in.
Widget& PopUpRoot(Node& root) {
    // Popups share depth 20. The text popup's header uses 21, the hold-to-unlock banner 30, the
    // splash page 100 and the loading page 200, so each of these covers the ones before it; a new
    // panel has to be fitted into that order.
    root.AddComponent<Panel>().SetDepth(20);
    Widget& background = Backdrop(root, "Background", kDim);
    background.SetAlpha(0);
    return background;
}

/// A button on `node`: the sprite, a collider of the sprite's size and the button component `B`.
template <class B>
B& SpriteButton(Node& node, const std::string& sprite, int depth) {
    // The sprite goes on first because it is the widget whose size the collider takes. The button
    // component comes back for callers that store a handle to it; those that need the node already
    // have it.
    Sprite(node, sprite, depth);
    node.AddComponent<BoxCollider>().autoResizeToWidget = true;
    return node.AddComponent<B>();
}

// Offsets are fractions of the container's size, not units, so a placed node keeps its relative
// position when the container changes size. From Center, {0, -0.3} lies 30% of the container's
// height below the middle.
Anchor& AnchorTo(Node& node, Widget& container, Anchor::Side side, Vec2 offset) {
    Anchor& a = node.AddComponent<Anchor>();
    a.container = Handle<Widget>(container);
    a.side = side;
    a.relativeOffset = offset;
    return a;
}

/// An icon button with a caption under it; the caption's stretch follows the popup's box.
Node& CaptionedButton(Node& parent, const std::string& name, const std::string& sprite,
                      const std::string& caption, Widget& box, Vec2 offset, Label** captionOut) {
    // The button is anchored to the box while the caption is a child of the button, 60 units below
    // it, so the two move together. `captionOut` is written without a check and must not be null.
    Node& node = parent.CreateChild(name);
    SpriteButton<UIButtonSimple>(node, sprite, 3);
    AnchorTo(node, box, Anchor::Side::Center, offset);
    Node& captionNode = WidgetKit::Child(node, "Caption", {0, -60});
    Label& label = Captions::Localize(Text(captionNode, caption, 20, kInk, 4, true));
    // A long translation is made smaller instead of running into the neighbouring caption.
    label.SetOverflow(Label::Overflow::ShrinkContent);
    Stretch& stretch = captionNode.AddComponent<Stretch>();
    stretch.container = Handle<Widget>(box);
    // The size is a share of the popup's box, not of the icon. In the text popup the buttons stand
    // at -0.24, 0 and 0.24 of the box width, so captions 0.24 wide cover -0.36 to -0.12, -0.12 to
    // 0.12 and 0.12 to 0.36: they touch but do not overlap. Widening one means moving the buttons
    // apart.
    stretch.relativeSize = {0.24f, 0.08f};
    *captionOut = &label;
    return node;
}

// `relativeSize` is the share of the stretched area the box takes, so the dialog scales with the
// screen. The sliced type keeps the corners of the art undistorted at whatever proportions result.
Widget& DialogBox(Node& layout, Vec2 relativeSize) {
    Node& node = layout.CreateChild("Box");
    SpriteWidget& box = Sprite(node, "dialog", 1);
    box.SetType(SpriteWidget::Type::Sliced);
    node.AddComponent<Stretch>().relativeSize = relativeSize;
    return box;
}

// Title and message start out empty and are reached through the popup's handles. Except for the
// backdrop, all visible parts hang under "Layout", which the popup holds as one node apart from
// the backdrop.
void BuildTextPopUp(Node& root) {
    Widget& background = PopUpRoot(root);
    Node& layout = root.CreateChild("Layout");
    Widget& box = DialogBox(layout, {0.75f, 0.65f});

    Node& header = layout.CreateChild("Header");
    Panel& headerPanel = header.AddComponent<Panel>();
    // The header has a panel of its own, one above the root's. Its ribbon and title have widget
    // depths 1 and 2, lower than the buttons' 3 to 5, and would otherwise be drawn beneath any
    // button they meet.
    headerPanel.SetDepth(21);
    Node& ribbon = header.CreateChild("Ribbon");
    Sprite(ribbon, "dialog_title", 1);
    AnchorTo(ribbon, box, Anchor::Side::Top, {0, 0});
    Node& title = header.CreateChild("Title");
    Label& titleLabel = Text(title, "", 40, Color::White(), 2, true);
    AnchorTo(title, box, Anchor::Side::Top, {0, 0.005f});

    Node& message = layout.CreateChild("Message");
    Label& messageLabel = Text(message, "", 38, Color::Black(), 2);
    messageLabel.SetOverflow(Label::Overflow::ShrinkContent);
    Stretch& messageSize = message.AddComponent<Stretch>();
    messageSize.container = Handle<Widget>(box);
    // Stretch gives the size and the anchor below gives the place. Centred at 0.06 with a height
    // of 0.42, the message reaches from 0.27 above the box's middle to 0.15 below it, which leaves
    // the buttons at -0.3 clear.
    messageSize.relativeSize = {0.8f, 0.42f};
    AnchorTo(message, box, Anchor::Side::Center, {0, 0.06f});

    Label *ok = nullptr, *cancel = nullptr, *later = nullptr;
    Node& okNode = CaptionedButton(layout, "Ok", "btn_ok", Tr("OK"), box, {-0.24f, -0.3f}, &ok);
    Node& cancelNode =
        CaptionedButton(layout, "Cancel", "btn_no", Tr("Cancel"), box, {0.24f, -0.3f}, &cancel);
    Node& laterNode = CaptionedButton(layout, "Later", "btn_back", Tr("Later"), box, {0, -0.3f}, &later);
    // The third button sits midway between the other two and starts hidden, so an untouched popup
    // shows just OK and Cancel.
    laterNode.SetActive(false);

    Node& cross = layout.CreateChild("Cross");
    Sprite(cross, "btn_close", 5);
    cross.AddComponent<BoxCollider>().autoResizeToWidget = false;
    cross.AddComponent<UIButtonSimple>();
    AnchorTo(cross, box, Anchor::Side::TopRight, {-0.03f, -0.05f});

    TextPopUp& popup = root.AddComponent<TextPopUp>();
    popup.Background = Handle<Widget>(background);
    popup.PopUpLayout = Handle<Node>(layout);
    popup.PopUpWidget = Handle<Widget>(box);
    popup.HeaderPanel = Handle<Panel>(headerPanel);
    popup.Title = Handle<Label>(titleLabel);
    popup.Message = Handle<Label>(messageLabel);
    popup.OkButton = Handle<Node>(okNode);
    popup.CancelButton = Handle<Node>(cancelNode);
    popup.LaterButton = Handle<Node>(laterNode);
    popup.CrossCancel = Handle<Node>(cross);
    popup.OkButtonLable = Handle<Label>(ok);
    popup.CancelButtonLable = Handle<Label>(cancel);
    popup.LaterButtonLabel = Handle<Label>(later);
}

// Same skeleton as the text popup, with a text field in place of the header. Two captioned buttons
// at -0.2 and 0.2 leave a gap between their captions, which end at -0.08 and begin at 0.08 of the
// box width.
void BuildInputPopUp(Node& root) {
    Widget& background = PopUpRoot(root);
    Node& layout = root.CreateChild("Layout");
    Widget& box = DialogBox(layout, {0.6f, 0.55f});

    Node& message = layout.CreateChild("Message");
    Label& messageLabel = Text(message, "", 36, kInk, 2);
    AnchorTo(message, box, Anchor::Side::Center, {0, 0.25f});

    Node& field = layout.CreateChild("Input");
    SpriteWidget& fieldFace = Sprite(field, "backdrop", 2);
    fieldFace.SetColor(Color::Hex(0xD6F0FF));
    fieldFace.SetSize({300, 70});
    field.AddComponent<BoxCollider>().autoResizeToWidget = true;
    AnchorTo(field, box, Anchor::Side::Center, {0, 0.02f});
    Node& fieldText = field.CreateChild("Text");
    Label& fieldLabel = Text(fieldText, "", 36, kInk, 3, true);
    // The input component sits on the field's face, where the collider is, and shows what is typed
    // through the child label. The label is therefore created first.
    TextInput& input = field.AddComponent<TextInput>();
    input.label = Handle<Label>(fieldLabel);
    input.characterLimit = 3;
    input.textColor = kInk;

    Label *ok = nullptr, *cancel = nullptr;
    Node& okNode = CaptionedButton(layout, "Ok", "btn_ok", Tr("OK"), box, {-0.2f, -0.3f}, &ok);
    Node& cancelNode = CaptionedButton(layout, "Cancel", "btn_no", Tr("Cancel"), box, {0.2f, -0.3f}, &cancel);

    InputPopUp& popup = root.AddComponent<InputPopUp>();
    popup.Background = Handle<Widget>(background);
    popup.PopUpLayout = Handle<Node>(layout);
    popup.Message = Handle<Label>(messageLabel);
    popup.Input = Handle<TextInput>(input);
    popup.OkButton = Handle<Node>(okNode);
    popup.CancelButton = Handle<Node>(cancelNode);
    popup.BlockOkButtonIfEmpty = true;
    popup.MaxAlphaForGrayBackground = 0.5f;
}

// One of the buttons laid along a picture's bottom edge: a sliced face with the icon as a child,
// so that face and icon can differ in size.
Node& PictureButton(Node& parent, const std::string& name, const std::string& icon, Widget& picture,
                    Vec2 offset) {
    Node& node = parent.CreateChild(name);
    SpriteWidget& face = Sprite(node, "dialog", 3);
    face.SetType(SpriteWidget::Type::Sliced);
    // With the pivot at the top, the anchor places the button's top edge and the button hangs down
    // from there. The icon is for the same reason 55 units below the node's origin.
    face.SetPivot(Pivot::Top);
    node.AddComponent<BoxCollider>();
    node.AddComponent<UIButtonSimple>();
    AnchorTo(node, picture, Anchor::Side::Bottom, offset);
    Sprite(WidgetKit::Child(node, "Icon", {0, -55}), icon, 4);
    return node;
}

/// `buttonsY`: the buttons' top edge as a fraction of the picture's height above its bottom edge
/// (negative: below the picture).
void BuildImagePopUpWith(Node& root, float buttonsY, bool showClose) {
    Widget& background = PopUpRoot(root);
    Node& pictureNode = root.CreateChild("Picture");
    // No texture is set here; the popup reaches the widget through its `Message` handle, which in
    // this kind is a picture and not a label.
    TextureWidget& picture = pictureNode.AddComponent<TextureWidget>();
    picture.SetDepth(1);
    pictureNode.AddComponent<BoxCollider>().autoResizeToWidget = true;
    // The buttons are children of the picture and anchored to it, so they keep to its edge
    // whatever size it takes. Their centres lie at -0.34, 0 and 0.34 of its width, roughly a third
    // apart.
    Node& yes = PictureButton(pictureNode, "Yes", "btn_yes", picture, {0, buttonsY});
    Node& cancel = PictureButton(pictureNode, "Cancel", "btn_no", picture, {-0.34f, buttonsY});
    Node& later = PictureButton(pictureNode, "Later", "btn_back", picture, {0.34f, buttonsY});
    Node& close = pictureNode.CreateChild("Close");
    SpriteButton<UIButtonSimple>(close, "btn_close", 5);
    AnchorTo(close, picture, Anchor::Side::TopRight, {0, 0});

    ImagePopUp& popup = root.AddComponent<ImagePopUp>();
    popup.Background = Handle<Widget>(background);
    popup.Message = Handle<TextureWidget>(picture);
    popup.YesButton = Handle<Node>(yes);
    popup.CancelButton = Handle<Node>(cancel);
    popup.LaterButton = Handle<Node>(later);
    popup.CloseButton = Handle<Node>(close);
    // The cross is built in both variants; this flag alone tells the popup whether it is wanted.
    popup.ShowCloseButton = showClose;
    popup.MarginPercent = 15;
}

// At -0.02 the buttons' top edge lies 2% of the picture's height under it: 20 units for a picture
// 1000 high.
void BuildImagePopUp(Node& root) {
    BuildImagePopUpWith(root, -0.02f, true);
}

// At 0.21 the top edge lies inside the picture, 210 units above the bottom of one 1000 high.
void BuildPosterPopUp(Node& root) {
    BuildImagePopUpWith(root, 0.21f, false);
}

/// The template-built picture popup's layout, with `Popup` (the plain kind or one of its kinds) on its root.
template <class Popup>
void BuildPicturePopUpAs(Node& root) {
    // PopUpRoot is not used here because it sets the backdrop widget's alpha to 0, and this popup
    // does not raise that alpha again.
    root.AddComponent<Panel>().SetDepth(20);
    // This kind fades in its backdrop's colour alpha, not the widget's own, which therefore stays whole.
    Color shade = kDim;
    shade.a = 0;
    Widget& background = Backdrop(root, "Background", shade);
    Node& content = root.CreateChild("Content");
    SpriteWidget& box = Sprite(content, "dialog", 1);
    box.SetType(SpriteWidget::Type::Sliced);
    // The box has a fixed size, so the positions below are plain units from its centre. Its edges
    // lie at 210 and 190, which puts the cross at {190, 170} 20 units in from the top right
    // corner. Changing the size means moving the buttons too.
    box.SetSize({420, 380});
    Node& logo = WidgetKit::Child(content, "Logo", {0, 40});
    logo.GetTransform().SetLocalScale({0.7f, 0.7f, 1});
    SpriteWidget& foreground = Sprite(logo, "splash_logo", 2);
    UIButtonLockable& yesButton =
        SpriteButton<UIButtonLockable>(WidgetKit::Child(content, "Yes", {0, -130}), "btn_yes", 3);
    UIButtonSimple& crossButton =
        SpriteButton<UIButtonSimple>(WidgetKit::Child(content, "Cross", {190, 170}), "btn_close", 4);

    // `Popup` is resolved at compile time, so a further kind works here as long as it has the same
    // handle fields.
    Popup& popup = root.AddComponent<Popup>();
    popup.Background = Handle<Widget>(background);
    popup.ColoredBackground = Handle<Widget>(box);
    popup.Foreground = Handle<Widget>(foreground);
    // The same box serves both as the coloured background and as the popup's widget.
    popup.PopUpWidget = Handle<Widget>(box);
    popup.YesButton = Handle<UIButtonLockableBase>(yesButton);
    popup.CancelCrossButton = Handle<UIButtonSimpleBase>(crossButton);
}

void BuildSimpleImagePopUp(Node& root) {
    BuildPicturePopUpAs<SimpleImagePopUp>(root);
}

void BuildTilebayPopUp(Node& root) {
    BuildPicturePopUpAs<TilebayPopUp>(root);
}

void BuildChildLockBanner(Node& root) {
    root.AddComponent<Panel>().SetDepth(30);
    // The balloon hangs from the origin (the button's edge) by its string.
    Node& background = root.CreateChild("Background");
    Node& picture = WidgetKit::Child(background, "Balloon", {0, -118});
    // Mirrors the balloon top to bottom without changing its size. The text hangs under the root
    // and not under this node, or it would be mirrored as well.
    picture.GetTransform().SetLocalScale({1, -1, 1});
    Sprite(picture, "balloon_banner", 1);
    Node& text = WidgetKit::Child(root, "Text", {0, -146});
    // The scale also shrinks the children's offsets: the digit at 20 ends up 14.4 above this node
    // and the word at -40 ends up 28.8 below it.
    text.GetTransform().SetLocalScale({0.72f, 0.72f, 1});
    SpriteWidget& digit = Sprite(WidgetKit::Child(text, "Seconds", {0, 20}), "3", 2);
    SpriteWidget& word = Sprite(WidgetKit::Child(text, "Suffix", {0, -40}), "plural_suffix", 2);
    // Shares its place with the suffix sprite, one depth above it. The banner gets a handle to
    // each of the two.
    Label& unit = Text(WidgetKit::Child(text, "SuffixText", {0, -40}), "", 40, Color::Hex(0x7A2E12), 3, true);
    // The word for "seconds" is long in some languages: it keeps to the balloon's round part, short of its
    // rim, in a smaller size where it must.
    unit.SetOverflow(Label::Overflow::ShrinkContent);
    // In the text node's scale of 0.72 this comes to 108 by about 37 units on the banner.
    unit.SetSize({150, 52});

    UIChildLockBannerBalloon& banner = root.AddComponent<UIChildLockBannerBalloon>();
    banner.Background = Handle<Node>(background);
    banner.Text = Handle<Node>(text);
    banner.Seconds = Handle<SpriteWidget>(digit);
    banner.Suffix = Handle<SpriteWidget>(word);
    banner.SuffixText = Handle<Label>(unit);
}

void BuildSplashScreen(Node& root) {
    root.AddComponent<Panel>().SetDepth(100);
    Node& backgroundNode = root.CreateChild("Background");
    TextureWidget& background = backgroundNode.AddComponent<TextureWidget>();
    // A picture of its own, released when the splash goes: the game's background stays.
    background.SetTexture(UiArt::Picture("Textures/splash"));
    backgroundNode.AddComponent<Stretch>();
    backgroundNode.AddComponent<BoxCollider>().autoResizeToWidget = true;
    Sprite(root.CreateChild("Logo"), "splash_logo", 2);
    TextureWidget& loadingText =
        WidgetKit::Child(root, "LoadingText", {0, -230}).AddComponent<TextureWidget>();
    // Nothing is shown at first: the widget has neither a texture nor an area until something
    // reaches it through the page's `LoadingTexture`.
    loadingText.SetSize({0, 0});

    SplashScreenPage& page = root.AddComponent<SplashScreenPage>();
    page.Background = Handle<TextureWidget>(background);
    page.LoadingTexture = Handle<TextureWidget>(loadingText);
}

// Its panel lies above the splash page's, so it covers whatever else is open while pages are
// exchanged behind it. Its component is given no handles.
void BuildLoadingPage(Node& root) {
    root.AddComponent<Panel>().SetDepth(200);
    Backdrop(root, "Backdrop", WidgetKit::Sky);
    Sprite(WidgetKit::Child(root, "Spinner", {0, 40}), "spinner", 1);
    // The dots stand at x = -50, 0 and 50, with the middle one in cream.
    for (int i = 0; i < 3; ++i) {
        Node& dot =
            WidgetKit::Child(root, "Dot" + std::to_string(i), {-50.0f + 50.0f * static_cast<float>(i), -70});
        Sprite(dot, "loading_dot", 1).SetColor(i == 1 ? WidgetKit::Cream : Color::White());
    }
    root.AddComponent<LoadingPageSplashScreen>();
}

}  // namespace

// The static local is built on the first call and keeps its address from then on, which is what
// lets an entry point hold a plain pointer to it. Within this class the name means the accessor;
// the builders are free functions, so there the same name means the popup class.
const ObjectTemplate& FrameworkTemplates::TextPopUp() {
    static const ObjectTemplate t("TextPopUp", BuildTextPopUp);
    return t;
}
const ObjectTemplate& FrameworkTemplates::ImagePopUp() {
    static const ObjectTemplate t("ImagePopUp", BuildImagePopUp);
    return t;
}
const ObjectTemplate& FrameworkTemplates::PosterPopUp() {
    static const ObjectTemplate t("PosterPopUp", BuildPosterPopUp);
    return t;
}
const ObjectTemplate& FrameworkTemplates::InputPopUp() {
    static const ObjectTemplate t("InputPopUp", BuildInputPopUp);
    return t;
}
const ObjectTemplate& FrameworkTemplates::SimpleImagePopUp() {
    static const ObjectTemplate t("SimpleImagePopUp", BuildSimpleImagePopUp);
    return t;
}
const ObjectTemplate& FrameworkTemplates::TilebayPopUp() {
    static const ObjectTemplate t("TilebayPopUp", BuildTilebayPopUp);
    return t;
}
const ObjectTemplate& FrameworkTemplates::ChildLockBanner() {
    static const ObjectTemplate t("ChildLockBanner", BuildChildLockBanner);
    return t;
}
const ObjectTemplate& FrameworkTemplates::SplashScreen() {
    static const ObjectTemplate t("SplashScreen", BuildSplashScreen);
    return t;
}
const ObjectTemplate& FrameworkTemplates::LoadingPage() {
    static const ObjectTemplate t("LoadingPage", BuildLoadingPage);
    return t;
}

// Overwrites the six slots with pointers, not copies. The poster and the two template-built
// picture popups have no slot here: a scene passes or assigns those itself.
void FrameworkTemplates::FillEntry(EntryPointBase& entry) {
    entry.PopUpTemplate = &TextPopUp();
    entry.ImagePopUpTemplate = &ImagePopUp();
    entry.InputPopUpTemplate = &InputPopUp();
    entry.ChildLockTemplate = &ChildLockBanner();
    entry.SplashScreenTemplate = &SplashScreen();
    entry.LoadingSplashScreenTemplate = &LoadingPage();
}

}  // namespace ss
