#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/widgets/Anchor.h"
#include "platform/widgets/Stretch.h"
#include "platform/widgets/Table.h"

namespace ss {
namespace {

class Layout : public WidgetFixture {};

TEST_F(Layout, AnchorPlacesAtSideOfScreenOrContainer) {
    Node& n = root->CreateChild("pinned");
    auto& a = n.AddComponent<Anchor>();
    a.side = Anchor::Side::TopRight;
    a.relativeOffset = {-0.1f, 0};
    a.pixelOffset = {0, -20};
    engine.Step(1.0f / 60);
    // 1024 x 769 units around the centre: top right is (512, 384.5).
    EXPECT_NEAR(n.GetTransform().Position().x, 512 - 102.4f, 1e-3f);
    EXPECT_NEAR(n.GetTransform().Position().y, 384.5f - 20, 1e-3f);

    Node& box = root->CreateChild("box");
    box.GetTransform().SetLocalPosition({100, 100, 0});
    Widget& container = box.AddComponent<Widget>();
    container.SetSize({200, 50});
    a.container = Handle<Widget>(container);
    a.side = Anchor::Side::BottomLeft;
    a.relativeOffset = {0.5f, 0};
    a.pixelOffset = {};
    a.Reposition();
    EXPECT_FLOAT_EQ(n.GetTransform().Position().x, 100);
    EXPECT_FLOAT_EQ(n.GetTransform().Position().y, 75);
}

TEST_F(Layout, StretchSizesWidgetToScreenFraction) {
    Node& n = root->CreateChild("bar");
    n.GetTransform().SetLocalScale({2, 2, 1});
    Widget& w = n.AddComponent<Widget>();
    auto& s = n.AddComponent<Stretch>();
    s.style = Stretch::Style::Horizontal;
    s.relativeSize = {0.5f, 1};
    engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(w.Width(), 256);  // half of 1024 units, in local units of a node scaled by 2
    EXPECT_FLOAT_EQ(w.Height(), 100);
    s.SetEnabled(false);
    Screen::SetSize(2048, 769);
    engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(w.Width(), 256);
    EXPECT_FLOAT_EQ(Stretch::FindScaleCoefficientUniform({100, 50}, {10, 10}), 5);
    EXPECT_FLOAT_EQ(Stretch::FindScaleCoefficientUniformToFill({100, 50}, {10, 10}), 10);
}

TEST_F(Layout, TableKeepsCreationOrderInRowsAndColumns) {
    Node& t = root->CreateChild("row");
    auto& table = t.AddComponent<Table>();
    const float widths[] = {30, 10, 20};
    for (int i = 0; i < 3; ++i) {
        Node& c = t.CreateChild(i == 1 ? "a" : "z");  // names do not reorder
        Widget& w = c.AddComponent<Widget>();
        w.SetSize({widths[i], 10.0f * static_cast<float>(i + 1)});
        w.SetPivot(i == 2 ? Pivot::BottomLeft : Pivot::Center);
    }
    table.padding = {1, 0};
    table.Reposition();
    // Single row: x left edges at 1, 33, 45; centred in the 30-high row.
    auto pos = [&](int i) { return t.Child(static_cast<std::size_t>(i)).GetTransform().LocalPosition(); };
    EXPECT_FLOAT_EQ(pos(0).x, 1 + 15);
    EXPECT_FLOAT_EQ(pos(1).x, 33 + 5);
    EXPECT_FLOAT_EQ(pos(2).x, 45);
    EXPECT_FLOAT_EQ(pos(0).y, -15);
    EXPECT_FLOAT_EQ(pos(2).y, -15 - 15);

    table.columns = 2;
    table.padding = {0, 0};
    table.Reposition();
    EXPECT_FLOAT_EQ(pos(1).x, 30 + 5);    // column 1 starts after the widest cell of column 0
    EXPECT_FLOAT_EQ(pos(2).x, 0);         // second row, first column
    EXPECT_FLOAT_EQ(pos(2).y, -20 - 30);  // its bottom-left origin, centred in the 30-high row
}

}  // namespace
}  // namespace ss
