#include "animation/PointerManipulationReporter.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {
namespace {

/// Whether the panel's local units are screen pixels around the screen's centre: a pixel-true root and
/// a panel node directly under it, unscaled.
bool PixelTrue(const WidgetRoot& root, const Node& panelNode) {
    const Vec3 s = panelNode.GetTransform().LossyScale();
    return root.scaling == WidgetRoot::Scaling::PixelPerfect && panelNode.Parent() == &root.GetNode() &&
           s.x == 1 && s.y == 1;
}

}  // namespace

void PointerManipulationReporter::Start() {
    Panel* panel = GetNode().GetComponentInParent<Panel>();
    if (!panel) {
        Log::Error("Can not find drag and drop panel.");
        return;
    }
    if (!panel->Clipping())
        Log::Error("PointerManipulationReporter: the Panel '" + panel->Name() + "' must clip");
    _panel = Handle<Panel>(*panel);
}

bool PointerManipulationReporter::IsPointInner(Vec3 point) const {
    const Panel* panel = _panel.Get();
    if (!panel || !panel->Clipping()) return false;
    const Vec2 size = panel->ClipSize(), centre = panel->ClipOffset();
    if (const WidgetRoot* root = WidgetRoot::Of(panel->GetNode());
        root && !PixelTrue(*root, panel->GetNode())) {
        // Any other layout: the clip rectangle's corners through the panel's transform and the root.
        const Transform& t = panel->GetNode().GetTransform();
        const Vec2 a =
            root->WorldToScreen(t.TransformPoint({centre.x - size.x / 2, centre.y - size.y / 2, 0}));
        const Vec2 b =
            root->WorldToScreen(t.TransformPoint({centre.x + size.x / 2, centre.y + size.y / 2, 0}));
        const float down = static_cast<float>(Screen::Height()) - point.y;  // screen positions count y down
        return std::min(a.x, b.x) < point.x && point.x < std::max(a.x, b.x) && std::min(a.y, b.y) < down &&
               down < std::max(a.y, b.y);
    }
    const float W = static_cast<float>(Screen::Width()), H = static_cast<float>(Screen::Height());
    const Vec3 p = panel->GetNode().GetTransform().LocalPosition();
    const float left = centre.x + (W - size.x) * 0.5f + p.x;
    const float bottom = centre.y + (H - size.y) * 0.5f + p.y;
    return left < point.x && point.x < left + size.x && bottom < point.y && point.y < bottom + size.y;
}

}  // namespace ss
