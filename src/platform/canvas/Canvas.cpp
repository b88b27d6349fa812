/*
 * Lays out the node tree under a canvas and uses the resulting list of graphics both to draw and
 * to find what lies under a pointer. Drawing, raycasting and centre queries each run the layout
 * first, so they work from the tree as it is at that moment. The list is in walk order, parents
 * before children: drawing reads it forwards and raycasting backwards. A registry of handles,
 * filled on enable and pruned on disable, supplies the canvases for whole-scene drawing and
 * pointer search.
 */
#include "platform/canvas/Canvas.h"

#include <algorithm>

#include "platform/canvas/CanvasRect.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {
namespace {

std::vector<Handle<Canvas>>& Registry() {
    static std::vector<Handle<Canvas>> canvases;
    return canvases;
}

}  // namespace

Canvas::Canvas() = default;

void Canvas::OnEnable() {
    Registry().emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(Registry(), [this](const Handle<Canvas>& h) { return !h || h.Get() == this; });
}

CanvasSpace Canvas::Space() const {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    CanvasSpace space;
    space.scale = 1;
    // The smaller ratio wins, so the design fits on both axes and the other axis gains room. A
    // 1000 x 500 design on a 2000 x 1500 screen gets min(2, 3) = 2 and a canvas of 1000 x 750
    // units.
    if (referenceResolution.x > 0 && referenceResolution.y > 0)
        space.scale = std::min(w / referenceResolution.x, h / referenceResolution.y);
    // A screen with a zero side gives scale 0, and the next line divides by it.
    if (space.scale <= 0) space.scale = 1;
    space.size = {w / space.scale, h / space.scale};
    const Vec3 world = GetNode().GetTransform().Position();
    // World y points up and screen y down, hence the minus. This mapping serves only when no
    // widget root is found.
    Vec2 centre{w / 2 + world.x, h / 2 - world.y};
    if (const WidgetRoot* root = WidgetRoot::Of(GetNode())) centre = root->WorldToScreen(world);
    space.topLeft = {centre.x - w / 2, centre.y - h / 2};
    return space;
}

void Canvas::Layout() {
    items.clear();
    const CanvasSpace space = Space();
    Walk(GetNode(), {0, 0, space.size.x, space.size.y});
}

void Canvas::Walk(Node& node, const Rect& parent) {
    if (!node.ActiveInHierarchy() || node.DestroyRequested()) return;
    CanvasRect* own = node.GetComponent<CanvasRect>();
    // For a child, the loop below stored laidOut just before the recursive call.
    const Rect rect = own ? own->laidOut : parent;
    if (Graphic* g = node.GetComponent<Graphic>(); g && g->Enabled()) items.push_back({g, rect});

    const GridLayoutGroup* grid = node.GetComponent<GridLayoutGroup>();
    if (grid && !grid->Enabled()) grid = nullptr;
    int count = 0;
    // Cells are counted before any is placed, because CellRect needs the total to centre a last
    // row that is not full.
    if (grid)
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            if (node.Child(i).ActiveSelf() && node.Child(i).GetComponent<CanvasRect>()) ++count;
    int index = 0;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (!child.ActiveSelf() || child.GetComponent<Canvas>()) continue;  // a nested canvas draws itself
        // A child without a CanvasRect uses up no cell index; its subtree is walked with this
        // node's rectangle.
        if (CanvasRect* r = child.GetComponent<CanvasRect>())
            r->laidOut = grid ? grid->CellRect(rect, index++, count) : r->Compute(rect);
        Walk(child, rect);
    }
}

void Canvas::BuildDrawList(DrawList& list) {
    Layout();
    const CanvasSpace space = Space();
    for (const Item& item : items) item.graphic->Fill(list, space, item.rect);
}

Graphic* Canvas::Raycast(Vec2 screenPixel) {
    Layout();
    const Vec2 p = Space().FromScreen(screenPixel);
    // Later items are drawn over earlier ones, so the search from the back meets the topmost
    // first.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->graphic->raycastTarget && it->rect.Contains(p)) return it->graphic;
    return nullptr;
}

std::vector<Canvas*> Canvas::EnabledCanvases() {
    std::vector<Canvas*> out;
    for (const auto& h : Registry())
        if (Canvas* c = h.Get(); c && c->IsActiveAndEnabled()) out.push_back(c);
    // The stable sort keeps canvases of equal order in the order they were enabled.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    return out;
}

void Canvas::BuildSceneDrawList(DrawList& list) {
    std::vector<Canvas*> canvases = EnabledCanvases();
    // Reversing flips ties too: of two canvases with equal order, the one enabled first is drawn
    // last, on top, and also comes first in the pointer search.
    std::reverse(canvases.begin(), canvases.end());
    for (Canvas* c : canvases) c->BuildDrawList(list);
}

Canvas* Canvas::Of(const Node& node) {
    return node.GetComponentInParent<Canvas>();
}

Vec2 Canvas::ScreenCenterOf(const Node& node) {
    Canvas* canvas = Of(node);
    if (!canvas) return {0, 0};
    canvas->Layout();
    const CanvasRect* r = node.GetComponent<CanvasRect>();
    const Rect rect = r ? r->LaidOut() : Rect{0, 0, canvas->Space().size.x, canvas->Space().size.y};
    return canvas->Space().ToScreen(rect.Center());
}

}  // namespace ss
