// The gallery's pages for the UI kit: widgets and layout helpers.

#include <string>
#include <vector>

#include "gallery/GalleryKit.h"
#include "gallery/GalleryPages.h"
#include "platform/core/Node.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Widget.h"
#include "ui/UIList.h"

namespace ss {
namespace {

/// Rows of different sizes stacked by two lists: one down, one across, without gaps.
void BuildListsPage(Node& content) {
    const Color colours[] = {GalleryKit::Sky(), GalleryKit::Green(), GalleryKit::Yellow(), GalleryKit::Red()};
    const Vec2 sizes[] = {{220, 60}, {160, 90}, {260, 50}, {200, 70}};
    auto list = [&](const std::string& name, UIList::Arrangement arrangement, Vec2 at) {
        Node& node = content.CreateChild(name);
        node.GetTransform().SetLocalPosition({at.x, at.y, 0});
        for (int i = 0; i < 4; ++i) {
            const Vec2 size =
                arrangement == UIList::Arrangement::Vertical ? sizes[i] : Vec2{sizes[i].y, sizes[i].x};
            Widget& box = GalleryKit::Box(node, "Item" + std::to_string(i), {0, 0}, size, colours[i]);
            box.GetNode().AddComponent<BoxCollider>().ResizeToWidget();
            GalleryKit::TextAt(box.GetNode(), "Caption", std::to_string(i + 1), {0, 0}, 28);
        }
        node.AddComponent<UIList>().arrangement = arrangement;
    };
    GalleryKit::TextAt(content, "VerticalCaption", "Down", {-330, 200}, 28);
    list("Vertical", UIList::Arrangement::Vertical, {-440, 140});
    GalleryKit::TextAt(content, "HorizontalCaption", "Across", {150, 200}, 28);
    list("Horizontal", UIList::Arrangement::Horizontal, {-60, 120});
}

}  // namespace

std::vector<GalleryPage> UiKitGalleryPages() {
    return {
        {"Lists", "Lists", "Two lists stack rows of different sizes by their collider boxes, without gaps.",
         BuildListsPage},
    };
}

}  // namespace ss
