/*
 * Checks that an adapter passes its own depth, sprite and colour on to a sprite widget during
 * engine steps, and only when a value has changed since it was last passed on.
 */
#include <gtest/gtest.h>

#include "animation/SpriteAnimationAdapter.h"
#include "platform/core/Engine.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {
namespace {

TEST(SpriteAnimationAdapter, CopiesChangedFieldsToTheSpriteWidget) {
    Engine engine;
    Texture& tex = AssetStore::Create<Texture>(8, 8);
    Atlas& atlas = AssetStore::Create<Atlas>(tex);
    atlas.AddSprite("a", {0, 0, 4, 4});
    atlas.AddSprite("b", {4, 0, 4, 4});
    // Its rectangle differs from that of the atlas entry "b"; the link between the two is the name
    // alone.
    Sprite& animB = AssetStore::Create<Sprite>(tex, Rect{0, 0, 1, 1});
    animB.SetName("b");

    Node& n = engine.CreateNode("hand");
    SpriteWidget& w = n.AddComponent<SpriteWidget>();
    w.SetAtlas(&atlas);
    w.SetSpriteName("a");
    auto& adapter = n.AddComponent<SpriteAnimationAdapter>();
    EXPECT_EQ(w.GetColor(), Color::White());

    // The widget's depth is a whole number, so the fraction is dropped: 2.7 becomes 2.
    adapter.Depth = 2.7f;
    engine.Step(1.0f / 60);
    EXPECT_EQ(w.Depth(), 2);
    // Writing to the widget directly shows that the adapter compares with its own last value, not
    // with the widget's; otherwise 9 would be overwritten.
    w.SetDepth(9);
    engine.Step(1.0f / 60);  // the same value again: nothing more
    EXPECT_EQ(w.Depth(), 9);

    engine.Step(1.0f / 60);  // no sprite set: unchanged
    EXPECT_EQ(w.SpriteName(), "a");
    adapter.sprite = Handle<Sprite>(animB);
    adapter.color = Color{1, 0, 0, 1};
    engine.Step(1.0f / 60);
    EXPECT_EQ(w.SpriteName(), "b");
    EXPECT_EQ(w.GetColor(), (Color{1, 0, 0, 1}));
    AssetStore::Clear();
}

}  // namespace
}  // namespace ss
