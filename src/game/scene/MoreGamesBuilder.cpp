/*
 * Builds two object templates from canvas components: the more-games page, and the cell that shows
 * one app. The page instantiates one cell itself for the all-in-one strip and hands the same cell
 * template to UIMoreGames for the grid. The nodes are built first; the page component is added
 * last and receives handles to them, together with the icons from the atlas.
 */
#include "game/scene/MoreGamesBuilder.h"

#include "game/Localized.h"
#include "game/scene/SceneKit.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasRect.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/GraphicRaycaster.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Node.h"
#include "platform/widgets/Atlas.h"
#include "promotion/UIMoreGames.h"
#include "promotion/UIMoreGamesItem.h"
#include "resources/SpriteMetaReader.h"
#include "shell/PageBase.h"
#include "shell/UIButtonGoBackCanvas.h"

namespace ss {
namespace {

constexpr Vec2 kDesign{1024, 769};
constexpr Vec2 kCell{200, 210};

// Installs the sprite meta reader ahead of the load. The result may be null, which leaves the page
// without icons.
Atlas* IconAtlas() {
    SpriteMetaReader::Install();
    return Atlas::Load("Atlases/MoreGames");
}

// Adds the node's CanvasRect, so call it on a node that has none yet. The rect is returned for
// callers that also change the pivot.
CanvasRect& Rect(Node& node, Vec2 anchor, Vec2 position, Vec2 size) {
    CanvasRect& r = node.AddComponent<CanvasRect>();
    r.Place(anchor, position, size);
    return r;
}

// Makes a child with bold text that takes no touches, so a caption lying over a button leaves the
// touch to the graphic beneath. Callers that pass an empty text have it filled in later.
Text& Caption(Node& parent, const std::string& name, const std::string& text, int size, Vec2 anchor,
              Vec2 position, Vec2 box) {
    Node& node = parent.CreateChild(name);
    Rect(node, anchor, position, box);
    Text& t = node.AddComponent<Text>();
    t.font = SceneKit::BoldFont;
    t.fontSize = size;
    t.SetColor(SceneKit::Deep);
    t.SetText(text);
    t.raycastTarget = false;
    return t;
}

/// One app: a touchable cell with the icon on it; touching it opens the app's store page.
void BuildItem(Node& root) {
    root.AddComponent<CanvasRect>().sizeDelta = kCell;
    Image& cell = root.AddComponent<Image>();
    cell.SetColor(Color::Clear());  // invisible, but it catches the touch for the whole cell
    Button& button = root.AddComponent<Button>();
    UIMoreGamesItem& item = root.AddComponent<UIMoreGamesItem>();
    // The item must exist before this, as the button calls the method on that very component.
    button.onClick.Add(&item, &UIMoreGamesItem::GoToStore);

    Node& icon = root.CreateChild("Icon");
    // With the pivot on its top edge the icon hangs from 10 to 178 units below the cell's top,
    // which leaves 32 of the 210 units for the label.
    Rect(icon, {0.5f, 1}, {0, -10}, {160, 168}).pivot = {0.5f, 1};
    Image& picture = icon.AddComponent<Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    item.Icon = Handle<Image>(picture);
    button.targetGraphic = Handle<Graphic>(picture);  // the icon darkens under the finger

    // The app's name, the same in every language.
    Text& label = Captions::Same(Caption(root, "Label", "", 22, {0.5f, 0}, {0, 14}, {kCell.x, 30}));
    item.Label = Handle<Text>(label);
}

void BuildPage(Node& root) {
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.referenceResolution = kDesign;
    root.AddComponent<GraphicRaycaster>();
    root.AddComponent<PageBase>();

    Node& background = root.CreateChild("Background");
    background.AddComponent<CanvasRect>().Stretch();
    background.AddComponent<Image>().SetColor(Color::Hex(0xD6F0FF));
    Node& hills = root.CreateChild("Hills");
    CanvasRect& hillsRect = hills.AddComponent<CanvasRect>();
    hillsRect.Stretch();
    // Cuts the stretched rect down to the bottom 24% of the page, about 185 units at the design
    // height of 769.
    hillsRect.anchorMax = {1, 0.24f};
    Image& grass = hills.AddComponent<Image>();
    grass.SetColor(Color::Hex(0xA6DB8C));
    grass.raycastTarget = false;

    Localized::Caption(Caption(root, "Title", "", 60, {0.5f, 1}, {0, -70}, {700, 90}), Tr("More games"));

    Node& back = root.CreateChild("Back");
    Rect(back, {0, 1}, {70, -66}, {96, 100});
    Image& arrow = back.AddComponent<Image>();
    // Without the atlas the arrow gets a null sprite, and the button is still built.
    arrow.SetSprite(SceneKit::UiAtlas() ? SceneKit::UiAtlas()->GetSprite("btn_back") : nullptr);
    arrow.preserveAspect = true;
    back.AddComponent<UIButtonGoBackCanvas>();

    Node& items = root.CreateChild("Items");
    CanvasRect& itemsRect = items.AddComponent<CanvasRect>();
    itemsRect.Stretch();
    itemsRect.anchorMin = {0.05f, 0.36f};
    itemsRect.anchorMax = {0.95f, 0.8f};
    GridLayoutGroup& grid = items.AddComponent<GridLayoutGroup>();
    grid.cellSize = kCell;
    grid.spacing = {40, 20};
    // Four cells in a row take 4 * 200 + 3 * 40 = 920 units, just within the grid's width of 0.9 *
    // 1024 = 921.6 on the design screen. A larger cell or gap would no longer fit.
    grid.constraintCount = 4;

    // The all-in-one app: its icon and name on a cream strip above the grass.
    Node& block = root.CreateChild("AllInOne");
    Rect(block, {0.5f, 0}, {0, 150}, {620, 190});
    Image& strip = block.AddComponent<Image>();
    strip.SetColor(SceneKit::Cream);
    strip.raycastTarget = false;
    Node& tilebay = MoreGamesBuilder::Item().Instantiate(&block, false);
    tilebay.SetName("IKAButton");
    CanvasRect* tile = tilebay.GetComponent<CanvasRect>();
    // Moves the finished cell from the template's placing to the left end of the strip.
    tile->Place({0, 0.5f}, {20, 0}, kCell);
    UIMoreGamesItem* tilebayItem = tilebay.GetComponent<UIMoreGamesItem>();
    Text& name = Captions::Same(Caption(block, "Name", "", 34, {0, 0.5f}, {230, 0}, {370, 150}));
    // Points the item at the large caption on the strip instead of the small one inside its cell.
    tilebayItem->Label = Handle<Text>(name);

    // Said on screen when a touched app's page cannot be opened here (no browser or store).
    Node& notice = root.CreateChild("CannotOpen");
    Rect(notice, {0.5f, 0}, {0, 36}, {820, 64});
    Image& noticeStrip = notice.AddComponent<Image>();
    noticeStrip.SetColor(SceneKit::Cream);
    noticeStrip.raycastTarget = false;
    Localized::Caption(Caption(notice, "Text", "", 30, {0.5f, 0.5f}, {0, 0}, {800, 56}),
                       Tr("This page cannot be opened on this device."));
    notice.SetActive(false);

    Node& spare = root.CreateChild("EventSystem");
    // Switched off before the event system is added, so that it does not start up beside one the
    // scene already has.
    spare.SetActive(false);
    spare.AddComponent<EventSystem>();

    UIMoreGames& page = root.AddComponent<UIMoreGames>();
    page.ItemsList = Handle<Node>(items);
    page.ItemTemplate = &MoreGamesBuilder::Item();
    page.IKAButton = Handle<UIMoreGamesItem>(*tilebayItem);
    page.ReserveEventSystem = Handle<Node>(spare);
    page.CannotOpenNotice = Handle<Node>(notice);
    // The text comes from the page component, so it can be set only now that the component exists.
    name.SetText(page.TilebayBlock);
    if (Atlas* icons = IconAtlas())
        for (const std::string& sprite : icons->SpriteNames())
            page.Icons.emplace_back(icons->GetSprite(sprite));
}

}  // namespace

// The template is made on the first call and the same object is returned afterwards, so pointers
// to it stay valid, such as the one the entry keeps.
const ObjectTemplate& MoreGamesBuilder::Page() {
    static const ObjectTemplate t("MoreGames", BuildPage);
    return t;
}

// Shared by the grid and the all-in-one strip: a change to the cell shows in both.
const ObjectTemplate& MoreGamesBuilder::Item() {
    static const ObjectTemplate t("MoreGamesItem", BuildItem);
    return t;
}

}  // namespace ss
