#pragma once
// Stacks its children by their collider boxes, without gaps: vertically the first child's centre at the
// origin and the others below it, left edges at x = 0; horizontally to the right, tops at y = 0.

#include "platform/core/Component.h"

namespace ss {

class UIList : public Component {
    SS_COMPONENT(UIList)

    enum class Arrangement { Horizontal = 0, Vertical = 1 };

    Arrangement arrangement = Arrangement::Vertical;
    bool animateSmoothly = false;
    /// Order children by name.
    bool sorted = false;
    /// Skip inactive children.
    bool hideInactive = true;
    bool mStarted = false;
    /// A layout is requested.
    bool Reposition = false;
    bool RunOnlyOnce = true;

    void OnReposition();

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace ss
