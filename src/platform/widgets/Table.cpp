/*
 * Lays out child nodes as a grid by setting their local positions. Reposition first measures each
 * child's widgets, then derives column widths and row heights from these cells, and finally places
 * the cells row by row, with y going down. The sizes must be complete before the first cell is
 * placed, because a later cell can widen a column or heighten a row.
 */
#include "platform/widgets/Table.h"

#include <algorithm>
#include <cfloat>
#include <vector>

#include "platform/core/Node.h"
#include "platform/widgets/Widget.h"

namespace ss {

Table::Table() = default;

void Table::Reposition() {
    repositionNow = false;
    Node& me = GetNode();
    const Transform& mt = me.GetTransform();
    struct Cell {
        Node* node;
        Rect bounds;  // in the table's local units, relative to the child's position
    };
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < me.ChildCount(); ++i) {
        Node& c = me.Child(i);
        if (hideInactive && !c.ActiveSelf()) continue;
        float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
        const Vec3 origin = c.GetTransform().LocalPosition();
        for (const Widget* w : c.GetComponentsInChildren<Widget>(true)) {
            for (const Vec3& corner : w->WorldCorners()) {
                // Subtracting the child's position leaves bounds that do not depend on where it
                // stands now, so arranging twice gives the same result.
                const Vec3 l = mt.InverseTransformPoint(corner) - origin;
                x0 = std::min(x0, l.x), y0 = std::min(y0, l.y), x1 = std::max(x1, l.x),
                y1 = std::max(y1, l.y);
            }
        }
        // A child without widgets still takes up a cell, of zero size.
        if (x0 > x1) x0 = x1 = y0 = y1 = 0;
        cells.push_back({&c, {x0, y0, x1 - x0, y1 - y0}});
    }
    // At least one column, even with no cells, keeps the division below valid. Rows round up: 7
    // cells in 3 columns make 3 rows.
    const std::size_t cols =
        columns > 0 ? static_cast<std::size_t>(columns) : std::max<std::size_t>(cells.size(), 1);
    const std::size_t rows = (cells.size() + cols - 1) / cols;
    std::vector<float> colWidth(cols, 0), rowHeight(rows, 0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        colWidth[i % cols] = std::max(colWidth[i % cols], cells[i].bounds.width);
        rowHeight[i / cols] = std::max(rowHeight[i / cols], cells[i].bounds.height);
    }
    // With a single row every cell keeps its own width.
    const bool ownWidths = columns <= 0;
    float x = 0, y = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::size_t col = i % cols, row = i / cols;
        if (col == 0 && i > 0) {
            x = 0;
            y -= rowHeight[row - 1] + 2 * padding.y;
        }
        const Rect& b = cells[i].bounds;
        const float cellTop = y - padding.y;
        const float cy = cellTop - rowHeight[row] / 2;
        Transform& t = cells[i].node->GetTransform();
        const Vec3 p = t.LocalPosition();
        // Offsets the node so that its content, not its origin, meets the padding: with x at 0,
        // padding 5 and bounds starting at -20, the node goes to 25 and its content starts at 5.
        const Vec3 next{x + padding.x - b.x, cy - (b.y + b.height / 2), p.z};
        if (next != p) t.SetLocalPosition(next);
        x += (ownWidths ? b.width : colWidth[col]) + 2 * padding.x;
    }
}

}  // namespace ss
