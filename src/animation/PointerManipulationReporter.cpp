#include "animation/PointerManipulationReporter.h"

#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/widgets/Panel.h"

namespace ss {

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
    const float W = static_cast<float>(Screen::Width()), H = static_cast<float>(Screen::Height());
    const Vec3 p = panel->GetNode().GetTransform().LocalPosition();
    const float left = centre.x + (W - size.x) * 0.5f + p.x;
    const float bottom = centre.y + (H - size.y) * 0.5f + p.y;
    const float y = H - point.y;  // the input counts y down from the top edge
    return left < point.x && point.x < left + size.x && bottom < y && y < bottom + size.y;
}

}  // namespace ss
