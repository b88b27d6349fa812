#include <gtest/gtest.h>

#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/widgets/Atlas.h"
#include "resources/SpriteMetaReader.h"

namespace ss {
namespace {

// Releasing unreferenced assets keeps what an atlas still draws from and frees a picture nobody uses.
TEST(AtlasUnload, UnusedAssetsReleaseSparesAtlasPictures) {
    Engine engine;
    Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
    SpriteMetaReader::Install();
    Atlas* atlas = Atlas::Load("Atlases/Game");
    ASSERT_NE(atlas, nullptr);
    ASSERT_NE(atlas->GetSprite("key_5"), nullptr);
    Handle<Texture> loose(Resources::Load<Texture>("Textures/background"));
    ASSERT_TRUE(loose);

    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(loose);
    ASSERT_NE(atlas->GetTexture(), nullptr);
    EXPECT_EQ(atlas->GetSprite("key_5")->GetTexture(), atlas->GetTexture());

    AssetStore::Clear();
    Resources::Reset();
}

}  // namespace
}  // namespace ss
