/*
 * Turns widget trees into draw commands and converts between world units and screen pixels.
 * Enabled roots keep themselves in a shared registry, and BuildSceneDrawList clears the list once,
 * then lets each root append to it. BuildDrawList walks the node tree to collect panels and
 * widgets with their screen placement, sorts indices into those arrays, and calls Fill in sorted
 * order. Panels must be ranked before widgets can be sorted. The scratch arrays hold raw pointers
 * that are meant for that one build.
 */
#include "platform/widgets/WidgetRoot.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/widgets/Panel.h"

namespace ss {
namespace {

// Holds roots in the order they were enabled, which is also the order they draw in. Handles can go
// empty, so readers test or prune them first.
std::vector<Handle<WidgetRoot>>& Registry() {
    static std::vector<Handle<WidgetRoot>> roots;
    return roots;
}

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

WidgetRoot::WidgetRoot() = default;

float WidgetRoot::PixelsPerUnit() const {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    switch (scaling) {
        case Scaling::PixelPerfect:
            return 1;
        case Scaling::FixedHeight:
            return designHeight > 0 ? h / designHeight : 1;
        case Scaling::Fit:
            if (designWidth <= 0 || designHeight <= 0) return 1;
            // The smaller ratio wins so that both sides fit: a 1000x500 design on a 2000x500
            // screen gives min(2, 1) = 1.
            return std::min(w / designWidth, h / designHeight);
    }
    return 1;
}

Vec2 WidgetRoot::ScreenSizeInUnits() const {
    const float ppu = PixelsPerUnit();
    return {static_cast<float>(Screen::Width()) / ppu, static_cast<float>(Screen::Height()) / ppu};
}

WidgetAffine WidgetRoot::ScreenBase() const {
    const float ppu = PixelsPerUnit();
    WidgetAffine a;
    a.cx = {ppu, 0, 0};
    // Negative because world y points up and screen y down. On an 800x600 screen at 2 pixels per
    // unit, world (10, 20) lands on (420, 260), and ScreenToWorld reverses that.
    a.cy = {0, -ppu, 0};
    a.cz = {0, 0, 1};
    a.t = {static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2, 0};
    return a;
}

Vec2 WidgetRoot::WorldToScreen(Vec3 world) const {
    return ScreenBase().Apply(world).XY();
}

Vec3 WidgetRoot::ScreenToWorld(Vec2 p) const {
    const float ppu = PixelsPerUnit();
    return {(p.x - static_cast<float>(Screen::Width()) / 2) / ppu,
            (static_cast<float>(Screen::Height()) / 2 - p.y) / ppu, 0};
}

void WidgetRoot::OnEnable() {
    Registry().emplace_back(this);
}

void WidgetRoot::OnDisable() {
    std::erase_if(Registry(), [this](const Handle<WidgetRoot>& h) { return !h || h.Get() == this; });
}

std::vector<WidgetRoot*> WidgetRoot::EnabledRoots() {
    auto& reg = Registry();
    std::erase_if(reg, [](const Handle<WidgetRoot>& h) { return !h; });
    std::vector<WidgetRoot*> out;
    for (const auto& h : reg)
        if (h->IsActiveAndEnabled()) out.push_back(h.Get());
    return out;
}

WidgetRoot* WidgetRoot::First() {
    for (const auto& h : Registry())
        if (h && h->IsActiveAndEnabled()) return h.Get();
    return nullptr;
}

WidgetRoot* WidgetRoot::Of(const Node& node) {
    // Unlike First, this doesn't test whether the root it finds is enabled.
    if (WidgetRoot* r = node.GetComponentInParent<WidgetRoot>()) return r;
    return First();
}

void WidgetRoot::BuildSceneDrawList(DrawList& list) {
    list.Clear();
    for (const auto& h : Registry())
        if (h && h->IsActiveAndEnabled()) h->BuildDrawList(list);
}

void WidgetRoot::Walk(Node& node, const WidgetAffine& parent, int panelEntry) {
    if (!node.ActiveInHierarchy() || node.DestroyRequested()) return;
    const Transform& t = node.GetTransform();
    const WidgetAffine a = parent.Then(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    // Returning before the loop over children is what hides the whole subtree, not just this node.
    if (std::fabs(a.t.z) > kDepthRange) return;
    const std::size_t count = node.ComponentCount();
    // A panel first, so that widgets on the panel's own node belong to it.
    for (std::size_t i = 0; i < count; ++i) {
        auto* p = dynamic_cast<Panel*>(&node.ComponentAt(i));
        if (!p || !p->IsActiveAndEnabled()) continue;
        PanelEntry e;
        e.panel = p;
        e.depth = p->Depth();
        e.order = static_cast<int>(panels.size());
        // This reference points into panels, so it must not be used after the push_back below,
        // which may move the storage.
        const PanelEntry& up = panels[static_cast<std::size_t>(panelEntry)];
        e.alpha = up.alpha * p->Alpha();
        e.clipped = up.clipped;
        e.clip = up.clip;
        if (p->Clipping()) {
            const Vec2 s = p->ClipSize(), o = p->ClipOffset();
            const Vec3 c0 = a.Apply({o.x - s.x / 2, o.y - s.y / 2, 0}),
                       c1 = a.Apply({o.x + s.x / 2, o.y + s.y / 2, 0});
            const Rect r{std::min(c0.x, c1.x), std::min(c0.y, c1.y), std::fabs(c1.x - c0.x),
                         std::fabs(c1.y - c0.y)};
            // A nested panel can only narrow the clip it inherits, never widen it.
            e.clip = e.clipped ? Intersect(e.clip, r) : r;
            e.clipped = true;
        }
        // panelEntry is this call's own copy, so the new panel applies to this node and its
        // descendants but not to its siblings.
        panelEntry = static_cast<int>(panels.size());
        panels.push_back(e);
        break;
    }
    for (std::size_t i = 0; i < count; ++i) {
        auto* w = dynamic_cast<Widget*>(&node.ComponentAt(i));
        if (!w || !w->IsActiveAndEnabled()) continue;
        items.push_back({w, panelEntry, static_cast<int>(items.size()), a});
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Walk(node.Child(i), a, panelEntry);
}

void WidgetRoot::BuildDrawList(DrawList& list) {
    panels.clear();
    items.clear();
    walkPpu = PixelsPerUnit();
    // Entry 0 stands in for widgets with no panel above them. Its depth is 0 and its order -1, so
    // it draws before real panels of depth 0 but after those of negative depth.
    PanelEntry implicit;
    implicit.order = -1;
    panels.push_back(implicit);
    Walk(GetNode(), ScreenBase(), 0);

    panelOrder.resize(panels.size());
    for (std::size_t i = 0; i < panels.size(); ++i) panelOrder[i] = static_cast<int>(i);
    std::sort(panelOrder.begin(), panelOrder.end(), [this](int a, int b) {
        const PanelEntry &pa = panels[static_cast<std::size_t>(a)], &pb = panels[static_cast<std::size_t>(b)];
        return pa.depth != pb.depth ? pa.depth < pb.depth : pa.order < pb.order;
    });
    // Inverts panelOrder so the widget sort can look up a panel's place directly: an order of {2,
    // 0, 1} gives ranks {1, 2, 0}.
    panelRank.resize(panels.size());
    for (std::size_t r = 0; r < panelOrder.size(); ++r)
        panelRank[static_cast<std::size_t>(panelOrder[r])] = static_cast<int>(r);

    itemOrder.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) itemOrder[i] = static_cast<int>(i);
    std::sort(itemOrder.begin(), itemOrder.end(), [this](int a, int b) {
        const Item &ia = items[static_cast<std::size_t>(a)], &ib = items[static_cast<std::size_t>(b)];
        const int ra = panelRank[static_cast<std::size_t>(ia.panelEntry)];
        const int rb = panelRank[static_cast<std::size_t>(ib.panelEntry)];
        if (ra != rb) return ra < rb;
        const int da = ia.widget->Depth(), db = ib.widget->Depth();
        // std::sort isn't stable, so equal depths fall back to the walk order; otherwise
        // overlapping widgets could swap places between frames.
        return da != db ? da < db : ia.order < ib.order;
    });

    WidgetDrawContext ctx;
    ctx.pixelsPerUnit = walkPpu;
    for (int index : itemOrder) {
        const Item& it = items[static_cast<std::size_t>(index)];
        const PanelEntry& p = panels[static_cast<std::size_t>(it.panelEntry)];
        if (p.alpha <= 0) continue;
        ctx.toScreen = it.affine;
        ctx.alpha = p.alpha;
        ctx.clipped = p.clipped;
        ctx.clip = p.clip;
        it.widget->Fill(list, ctx);
    }
}

}  // namespace ss
