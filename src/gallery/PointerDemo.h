#pragma once
// Drives the gallery's pointer input page.

#include <vector>

#include "animation/Pointer.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class Label;
class Node;
class PointerManipulationReporterBase;

/// Draws a marker at every pointer the reporter reports and lists the last report.
class PointerDemo : public Component {
    SS_COMPONENT(PointerDemo)

    Handle<PointerManipulationReporterBase> reporter;
    /// Where the markers go (their positions are local to it).
    Handle<Node> markers;
    Handle<Label> status;
    /// Reports received, the empty ones among them.
    int Reports() const { return reports; }
    int EmptyReports() const { return emptyReports; }

  protected:
    void Start() override;

  private:
    void OnManipulated(PointerManipulationReporterBase& sender, const std::vector<Pointer>& pointers);
    int reports = 0;
    int emptyReports = 0;
};

}  // namespace ss
