/*
 * Computes a grid cell's rectangle from its index alone, filling rows from the top.
 */
#include "platform/canvas/GridLayoutGroup.h"

#include <algorithm>

namespace ss {

GridLayoutGroup::GridLayoutGroup() = default;

Rect GridLayoutGroup::CellRect(const Rect& parent, int index, int count) const {
    const int perRow = std::max(1, constraintCount);
    const int row = index / perRow, column = index % perRow;
    // The last row may be shorter: 5 cells, 3 per row, leave 2, which at width 100 and spacing 10
    // take 210 and start at 95 in a parent 400 wide.
    const int inRow = std::min(perRow, count - row * perRow);
    const float rowWidth = static_cast<float>(inRow) * cellSize.x + static_cast<float>(inRow - 1) * spacing.x;
    const float left = parent.x + (parent.width - rowWidth) / 2;
    const float top = parent.YMax() - paddingTop;
    return {left + static_cast<float>(column) * (cellSize.x + spacing.x),
            top - static_cast<float>(row + 1) * cellSize.y - static_cast<float>(row) * spacing.y, cellSize.x,
            cellSize.y};
}

}  // namespace ss
