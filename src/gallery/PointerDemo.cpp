/*
 * Turns each pointer report into coloured markers and a line of text. Start subscribes to the
 * reporter, so that handle must be set earlier; after that all the work happens in OnManipulated,
 * which redraws from scratch on every report.
 */
#include "gallery/PointerDemo.h"

#include "animation/PointerManipulationReporterBase.h"
#include "effects/NodeExtendetMethods.h"
#include "gallery/GalleryKit.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {

namespace {

const char* ActionName(PointerActionEnum action) {
    switch (action) {
        case PointerActionEnum::Down:
            return "Down";
        case PointerActionEnum::Up:
            return "Up";
        case PointerActionEnum::Move:
            return "Move";
    }
    // Reached only by a value outside the three enumerators.
    return "?";
}

}  // namespace

void PointerDemo::Start() {
    if (reporter) reporter->Manipulated.Add(this, &PointerDemo::OnManipulated);
}

void PointerDemo::OnManipulated(PointerManipulationReporterBase&, const std::vector<Pointer>& pointers) {
    // Counted before the marker check, so reports still count when the marker node is gone.
    ++reports;
    if (pointers.empty()) ++emptyReports;
    Node* parent = markers.Get();
    if (!parent) return;
    // Clears everything under the node, so it should hold nothing but markers.
    NodeExtendetMethods::RemoveAllChild(*parent);
    const WidgetRoot* root = WidgetRoot::Of(*parent);
    std::string text = pointers.empty() ? "Empty report: the last pointer has gone" : "";
    for (const Pointer& p : pointers) {
        if (!text.empty()) text += "   ";
        text += std::string(ActionName(p.Action)) + " id " + std::to_string(p.Id) +
                GalleryKit::Format(" dx %.0f", p.Delta.x) + GalleryKit::Format(" dy %.0f", p.Delta.y);
        // Without a root the position can't be converted, but the pointer is still listed in the
        // text.
        if (!root) continue;
        // Pointers count y up; the root's screen positions count it down.
        const Vec2 screen{p.Position.x, static_cast<float>(Screen::Height()) - p.Position.y};
        const Vec3 local = parent->GetTransform().InverseTransformPoint(root->ScreenToWorld(screen));
        const Color colour = p.Action == PointerActionEnum::Down ? GalleryKit::Green()
                             : p.Action == PointerActionEnum::Up ? GalleryKit::Red()
                                                                 : GalleryKit::Yellow();
        GalleryKit::Box(*parent, "Pointer " + std::to_string(p.Id), {local.x, local.y}, {44, 44}, colour, 8);
    }
    GalleryKit::Show(status, text);
}

}  // namespace ss
