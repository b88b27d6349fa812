// The gallery's page for the engine's own canvas widgets.

#include <memory>
#include <string>
#include <vector>

#include "gallery/GalleryKit.h"
#include "gallery/GalleryPages.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasRect.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/GraphicRaycaster.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Node.h"
#include "promotion/UIMoreGamesHeader.h"

namespace ss {
namespace {

/// Six coloured tiles laid out by a grid on a canvas; a click on one (through the canvas's event system)
/// names it in the line below, a header of the kind the more-games page titles its sections with.
void BuildCanvasPage(Node& content) {
    Node& root = content.CreateChild("Canvas");
    root.AddComponent<Canvas>().referenceResolution = {1024, 769};
    root.AddComponent<GraphicRaycaster>();
    // The event system is a child of the canvas node, so it belongs to this page's own subtree and
    // goes when that does.
    root.CreateChild("EventSystem").AddComponent<EventSystem>();

    Node& status = root.CreateChild("Status");
    status.AddComponent<CanvasRect>().Place({0.5f, 0.5f}, {0, -230}, {700, 50});
    Text& line = status.AddComponent<Text>();
    line.font = "Fonts/Andika-Bold";
    line.fontSize = 30;
    line.SetColor(GalleryKit::Ink());
    line.SetText("Click a tile");
    UIMoreGamesHeader& header = status.AddComponent<UIMoreGamesHeader>();
    // The header is pointed at its text by hand, since the page is built in code; the buttons then
    // reach the header alone and never the Text.
    header.Label = Handle<Text>(line);

    Node& grid = root.CreateChild("Tiles");
    // Three columns need 3 * 180 + 2 * 30 = 600 units, the full width, and two rows need 2 * 150 +
    // 30 = 330 of the 340. A seventh tile would start a third row, which needs 510 and would not
    // fit.
    grid.AddComponent<CanvasRect>().Place({0.5f, 0.5f}, {0, 20}, {600, 340});
    GridLayoutGroup& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = {180, 150};
    layout.spacing = {30, 30};
    layout.constraintCount = 3;
    const std::vector<std::pair<std::string, Color>> tiles = {
        {"Green", GalleryKit::Green()}, {"Yellow", GalleryKit::Yellow()}, {"Red", GalleryKit::Red()},
        {"Sky", GalleryKit::Sky()},     {"Cream", GalleryKit::Cream()},   {"Ink", GalleryKit::Ink()}};
    Handle<UIMoreGamesHeader> statusHeader(header);
    for (const auto& [name, colour] : tiles) {
        Node& tile = grid.CreateChild(name);
        // The rectangle is left unplaced because the grid lays out its children.
        tile.AddComponent<CanvasRect>();
        tile.AddComponent<Image>().SetColor(colour);
        Button& button = tile.AddComponent<Button>();
        // A string of its own for each button: `name` refers into `tiles`, which is gone when this
        // function returns, long before a click.
        const std::string clicked = name + " clicked";
        button.onClick.Add([statusHeader, clicked] {
            // The handle is tested at the click, so a click after the header is gone changes
            // nothing.
            if (UIMoreGamesHeader* h = statusHeader.Get()) h->SetLable(clicked);
        });
        Node& caption = tile.CreateChild("Caption");
        caption.AddComponent<CanvasRect>().Stretch();
        Text& text = caption.AddComponent<Text>();
        text.fontSize = 28;
        // Ink text would vanish on the ink tile, so that one caption is white.
        text.SetColor(name == "Ink" ? Color::White() : GalleryKit::Ink());
        text.SetText(name);
        // The caption stretches over its whole tile; as a raycast target it would take the hit in
        // place of the tile's Image.
        text.raycastTarget = false;
    }
}

}  // namespace

// The page is handed over as a function, so nothing is built until it is called.
std::vector<GalleryPage> CanvasGalleryPages() {
    return {
        {"Canvas", "Canvas widgets",
         "Rectangles laid out by a grid, images, text and buttons, clicked through "
         "the canvas's own event system.",
         BuildCanvasPage},
    };
}

}  // namespace ss
