/*
 * Holds the display state of a panel and a list, shared by the whole program, of the enabled ones.
 * OnEnable and OnDisable maintain that list; EnabledPanels and NextFreeDepth read it. The setters
 * end in Refresh, which marks the scene as changed, but SetDepth and SetAlpha skip this when the
 * value stays the same.
 */
#include "platform/widgets/Panel.h"

#include <algorithm>
#include <climits>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {
namespace {

std::vector<Handle<Panel>>& Registry() {
    static std::vector<Handle<Panel>> panels;
    return panels;
}

}  // namespace

Panel::Panel() = default;

void Panel::SetDepth(int value) {
    if (value == depth) return;
    depth = value;
    Refresh();
}

void Panel::SetAlpha(float value) {
    if (value == alpha) return;
    alpha = value;
    Refresh();
}

void Panel::SetClipping(Vec2 size, Vec2 offset, Vec2 softness) {
    clipping = true;
    clipSize = size;
    clipOffset = offset;
    clipSoftness = softness;
    Refresh();
}

void Panel::DisableClipping() {
    clipping = false;
    Refresh();
}

void Panel::SetClipOffset(Vec2 offset) {
    clipOffset = offset;
    Refresh();
}

Vec2 Panel::ViewSize() const {
    if (clipping) return clipSize;
    const WidgetRoot* root = WidgetRoot::Of(GetNode());
    if (root) return root->ScreenSizeInUnits();
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void Panel::Refresh() {
    Engine::MarkSceneChanged();
}

int Panel::NextFreeDepth() {
    // INT_MIN marks that no panel was seen. Depths 0 and 5 give 6, a lone -3 gives -2, and an
    // empty list gives 0.
    int best = INT_MIN;
    for (Panel* p : EnabledPanels()) best = std::max(best, p->depth);
    return best == INT_MIN ? 0 : best + 1;
}

std::vector<Panel*> Panel::EnabledPanels() {
    auto& reg = Registry();
    // Dead handles go first, since the loop below dereferences each one that is left.
    std::erase_if(reg, [](const Handle<Panel>& h) { return !h; });
    std::vector<Panel*> out;
    for (const auto& h : reg)
        if (h->IsActiveAndEnabled()) out.push_back(h.Get());
    return out;
}

void Panel::OnEnable() {
    Registry().emplace_back(this);
    Refresh();
}

void Panel::OnDisable() {
    auto& reg = Registry();
    std::erase_if(reg, [this](const Handle<Panel>& h) { return !h || h.Get() == this; });
    Refresh();
}

}  // namespace ss
