#pragma once
// Arranges the node's direct children in a grid, in their order under the node: left to right, then
// the next row below once `columns` are filled (0: a single row). Each child takes the bounds of the
// widgets under it; columns are as wide as their widest cell, rows as high as their highest cell, and
// a cell's content is centred vertically in its row. The first cell's top-left is at the table's origin.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ss {

class Table : public Component {
    SS_COMPONENT(Table)
    Table();

    int columns = 0;
    /// Space on each side of a cell (world units along x and y of the table).
    Vec2 padding{0, 0};
    bool hideInactive = true;
    /// Arrange again in the next LateUpdate.
    bool repositionNow = false;

    /// Arranges the children now.
    void Reposition();

  protected:
    void Start() override { Reposition(); }
    void LateUpdate() override {
        if (repositionNow) Reposition();
    }
};

}  // namespace ss
