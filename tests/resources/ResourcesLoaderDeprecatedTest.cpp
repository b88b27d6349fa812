/*
 * Tests a loader component that fills one texture widget or one sprite widget from a single path
 * when its node is enabled, and clears a texture widget when it is disabled. Nodes are built
 * inactive, given a target and a path, and then activated, because activation starts the load. The
 * tests cover which target wins when both are set, how two components share one cached picture,
 * and what is logged for bad paths.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "resources/AtlasComponent.h"
#include "resources/ResourcesLoaderDeprecated.h"
#include "resources/ResourcesWrapper.h"

namespace ss {
namespace {

class DeprecatedTest : public ::testing::Test {
  protected:
    DeprecatedTest() : folder("deprecated") {
        Resources::SetFolder(folder.Path());
        folder.Write("Menu/bg.png", testing::Picture(6, 4));
    }
    ~DeprecatedTest() override {
        Resources::Reset();
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
        AssetStore::Clear();
    }
    Engine engine;
    testing::TempFolder folder;
};

TEST_F(DeprecatedTest, WithBothTargetsOnlyTheTextureWidgetIsFilledAndCleared) {
    Texture& atlasPicture = AssetStore::Create<Texture>(2, 2);
    Atlas& atlas = AssetStore::Create<Atlas>(atlasPicture);
    // A sprite widget takes an atlas, not a picture, so its path names a template whose root
    // carries an AtlasComponent.
    Resources::RegisterTemplate("Atlases/UiAtlas",
                                [&](Node& root) { root.AddComponent<AtlasComponent>().Atlas = &atlas; });
    Node& node = Node::Create("Legacy");
    node.SetActive(false);
    auto& texture = node.CreateChild("T").AddComponent<TextureWidget>();
    auto& sprite = node.CreateChild("S").AddComponent<SpriteWidget>();
    auto& legacy = node.AddComponent<ResourcesLoaderDeprecated>();
    legacy.TargetTexture = &texture;
    legacy.TargetSprite = &sprite;
    legacy.FullPath = "Assets/Art/Resources/Menu/Resources/bg.png";
    legacy.UpdatePathForLoad();
    EXPECT_EQ(legacy.PathForLoading, "Menu/Resources/bg");  // the parts after the first "Resources"
    // Set by hand because the derived path has no file in the temporary folder.
    legacy.PathForLoading = "Menu/bg";
    Atlas& other = AssetStore::Create<Atlas>(atlasPicture);
    // A marker: if the sprite widget still holds this atlas after enabling and disabling, the
    // component left it alone.
    sprite.SetAtlas(&other);

    node.SetActive(true);
    EXPECT_EQ(legacy.TypeOfResource, ResourcesLoaderDeprecated::ResourceType::Template);
    ASSERT_NE(texture.GetTexture(), nullptr);
    EXPECT_EQ(texture.GetTexture()->Width(), 6);
    EXPECT_EQ(sprite.GetAtlas(), &other);
    node.SetActive(false);
    EXPECT_EQ(texture.GetTexture(), nullptr);
    EXPECT_EQ(sprite.GetAtlas(), &other);

    // Without a texture target the same component turns to the sprite widget on its next
    // activation, now with a path that names the template.
    legacy.TargetTexture.Reset();
    legacy.PathForLoading = "Atlases/UiAtlas";
    node.SetActive(true);
    EXPECT_EQ(sprite.GetAtlas(), &atlas);
}

TEST_F(DeprecatedTest, DisablingOneOfTwoComponentsOnOnePictureKeepsItForTheOther) {
    // Builds a complete loader node and returns the widget on its child, so callers reach the node
    // to switch off through Parent().
    auto legacy = [](const std::string& name) -> TextureWidget& {
        Node& node = Node::Create(name);
        node.SetActive(false);
        auto& texture = node.CreateChild("T").AddComponent<TextureWidget>();
        auto& loader = node.AddComponent<ResourcesLoaderDeprecated>();
        loader.TargetTexture = &texture;
        loader.PathForLoading = "Menu/bg";
        node.SetActive(true);
        return texture;
    };
    TextureWidget& first = legacy("First");
    TextureWidget& second = legacy("Second");
    // Watches the picture itself, so the test can tell a cleared widget from a destroyed texture.
    Handle<Texture> picture(first.GetTexture());
    ASSERT_TRUE(picture);
    EXPECT_EQ(second.GetTexture(), picture.Get());  // one cached picture

    first.GetNode().Parent()->SetActive(false);
    EXPECT_EQ(first.GetTexture(), nullptr);
    ASSERT_TRUE(picture);
    EXPECT_EQ(second.GetTexture(), picture.Get());
    second.GetNode().Parent()->SetActive(false);
    EXPECT_FALSE(picture);  // the last holder gone, the picture goes
}

TEST_F(DeprecatedTest, ConfigurationMistakesAreLoggedWithTheNodeName) {
    Node& node = Node::Create("Legacy");
    node.SetActive(false);
    auto& legacy = node.AddComponent<ResourcesLoaderDeprecated>();
    auto& texture = node.CreateChild("T").AddComponent<TextureWidget>();
    LogCapture log;
    // No folder in this path is called "Resources", so no loading path can be derived. The status
    // records that, and the message carries the bare file name.
    legacy.FullPath = "Assets/Art/bg.png";
    legacy.UpdatePathForLoad();
    EXPECT_EQ(legacy.CurrentPathStatus, PathStatus::OutsideOfResources);
    EXPECT_EQ(
        log.Count(
            LogLevelKind::Error,
            "ResourcesLoaderDeprecated on Legacy Please place the file bg.png inside the 'Resources' folder"),
        1);
    legacy.TargetTexture = &texture;
    // Called directly while the node is inactive. With no usable path the error differs from the
    // one below, where a path is set but no file answers to it.
    legacy.Load();
    EXPECT_EQ(
        log.Count(LogLevelKind::Error, "ResourcesLoaderDeprecated on Legacy: get correct PathForLoading."),
        1);
    legacy.PathForLoading = "Menu/none";
    legacy.Load();
    EXPECT_EQ(
        log.Count(LogLevelKind::Error,
                  "ResourcesLoaderDeprecated on Legacy: Can not load Texture. Get correct PathForLoading."),
        1);
}

}  // namespace
}  // namespace ss
