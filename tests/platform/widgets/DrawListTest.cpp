#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/assets/Texture.h"
#include "platform/render/DrawList.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {
namespace {

class DrawListBuild : public WidgetFixture {
  protected:
    ~DrawListBuild() override { AssetStore::Clear(); }
    Atlas& MakeAtlas() {
        Texture& tex = AssetStore::Create<Texture>(64, 32);
        Atlas& atlas = AssetStore::Create<Atlas>(tex);
        atlas.SetName("Game");
        atlas.AddSprite("star", {16, 0, 16, 16});
        atlas.AddSprite("box", {0, 16, 12, 12}, {4, 4, 4, 4});
        return atlas;
    }
};

TEST_F(DrawListBuild, PanelsThenWidgetDepthWithCornersColoursAndClip) {
    Atlas& atlas = MakeAtlas();
    Node& front = AddPanel(*root, "front", 5);
    Node& back = AddPanel(*root, "back", 1);
    front.GetComponent<Panel>()->SetAlpha(0.5f);
    back.GetComponent<Panel>()->SetClipping({200, 100}, {0, 0});

    Node& ln = front.CreateChild("label");
    Label& label = ln.AddComponent<Label>();
    label.SetText("7");
    label.SetColor(Color{1, 0, 0, 1});
    label.SetDepth(1);

    Node& sn = front.CreateChild("star");
    sn.GetTransform().SetLocalPosition({100, 50, 0});
    SpriteWidget& star = sn.AddComponent<SpriteWidget>();
    star.SetAtlas(&atlas);
    star.SetSpriteName("star");
    star.MakePixelPerfect();
    star.SetDepth(0);  // below the label although created after it

    Node& bn = back.CreateChild("box");
    SpriteWidget& box = bn.AddComponent<SpriteWidget>();
    box.SetAtlas(&atlas);
    box.SetSpriteName("box");
    box.SetType(SpriteWidget::Type::Sliced);
    box.SetSize({40, 20});
    box.SetDepth(100);  // high depth, but in the lower panel

    Node& hidden = front.CreateChild("hidden");
    hidden.AddComponent<SpriteWidget>().SetAtlas(&atlas);
    hidden.SetActive(false);

    DrawList list;
    WidgetRoot::BuildSceneDrawList(list);
    const auto& cmds = list.Commands();
    ASSERT_EQ(cmds.size(), 9u + 1 + 1);  // nine slices, the star, the label

    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(cmds[static_cast<std::size_t>(i)].kind, DrawCommand::Kind::Textured);
        EXPECT_TRUE(cmds[static_cast<std::size_t>(i)].clipped);
    }
    // The clip rectangle: 200 x 100 units around the screen centre (512, 384.5).
    EXPECT_EQ(cmds[0].clip, (Rect{412, 334.5f, 200, 100}));
    // Top-left slice: 4 x 4 units at the box's top-left corner, uv of the sprite's top-left 4 x 4 pixels.
    EXPECT_EQ(cmds[0].corners[0], (Vec2{492, 374.5f}));
    EXPECT_EQ(cmds[0].corners[2], (Vec2{496, 378.5f}));
    EXPECT_EQ(cmds[0].uv, (Rect{0, 16.0f / 32, 4.0f / 64, 4.0f / 32}));

    const DrawCommand& s = cmds[9];
    EXPECT_EQ(s.kind, DrawCommand::Kind::Textured);
    EXPECT_FALSE(s.clipped);
    // 16 x 16 centred at world (100, 50): screen x 604..620, y 326.5..342.5 (y down).
    EXPECT_EQ(s.corners[0], (Vec2{604, 326.5f}));
    EXPECT_EQ(s.corners[2], (Vec2{620, 342.5f}));
    EXPECT_EQ(s.uv, (Rect{0.25f, 0, 0.25f, 0.5f}));
    EXPECT_FLOAT_EQ(s.color.a, 0.5f);  // panel alpha

    const DrawCommand& t = cmds[10];
    EXPECT_EQ(t.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(t.text, "7");
    EXPECT_EQ(t.fontSize, 20);
    EXPECT_EQ(t.font, "Fonts/Andika-Regular");
    EXPECT_EQ(t.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_NEAR(t.corners[1].x - t.corners[0].x, label.Width(), 1.0f);

    // A root that maps 769 units to a 1538-pixel-high screen doubles everything.
    Screen::SetSize(2048, 1538);
    WidgetRoot::BuildSceneDrawList(list);
    EXPECT_EQ(list.Commands()[9].corners[0], (Vec2{1208, 653}));
    EXPECT_EQ(list.Commands()[10].fontSize, 40);
}

}  // namespace
}  // namespace ss
