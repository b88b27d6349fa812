/*
 * Loads a picture into a texture widget through the shared resource loader and checks the widget's
 * texture and size, then that a missing picture or a null widget changes nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/assets/Texture.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/widgets/TextureWidget.h"
#include "resources/ResourcesLoaderBase.h"
#include "resources/ResourcesLoaderDefault.h"
#include "ui/UITextureExtendedMethods.h"

namespace ss {
namespace {

TEST(UITextureExtendedMethods, LoadTextureShowsThePictureThroughTheLoaderAtItsPixelSize) {
    Engine engine;
    // The loader is global: it has to be set before LoadTexture is called and is reset at the end
    // for later tests.
    ResourcesLoaderBase::SetShared(std::make_unique<ResourcesLoaderDefault>());
    TextureWidget& widget = engine.CreateNode("Picture").AddComponent<TextureWidget>();
    // A size unlike the picture's, so that the matching scale below must come from LoadTexture.
    widget.SetSize({10, 10});

    UITextureExtendedMethods::LoadTexture(&widget, "Textures/splash");
    ASSERT_NE(widget.GetTexture(), nullptr);
    EXPECT_EQ(widget.GetTexture(), ResourcesLoaderBase::Shared()->Load<Texture>("Textures/splash"));
    EXPECT_EQ(UITextureExtendedMethods::GetScale(widget),
              UITextureExtendedMethods::GetScale(*widget.GetTexture()));

    // Nothing at the path, or no widget: the widget keeps what it shows.
    Texture* shown = widget.GetTexture();
    UITextureExtendedMethods::LoadTexture(&widget, "Textures/none");
    EXPECT_EQ(widget.GetTexture(), shown);
    UITextureExtendedMethods::LoadTexture(nullptr, "Textures/splash");
    ResourcesLoaderBase::ResetShared();
}

}  // namespace
}  // namespace ss
