#pragma once
// Lays the active children of its node out in rows of cells, `constraintCount` to a row, from the top;
// each row is centred in the node's rectangle. The children's own anchors are not used while the group
// is enabled.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ss {

class GridLayoutGroup : public Component {
    SS_COMPONENT(GridLayoutGroup)
    GridLayoutGroup();

    /// Canvas units.
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    /// Cells per row (at least 1).
    int constraintCount = 3;
    /// Space between the top of the rectangle and the first row.
    float paddingTop = 0;

    /// The rectangle of cell `index` among `count` cells inside `parent`.
    Rect CellRect(const Rect& parent, int index, int count) const;
};

}  // namespace ss
