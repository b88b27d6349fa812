/*
 * Shows a splash built from its framework template over a separate background picture, lets its
 * hide run out, then checks through handles that page and picture are gone while the background is
 * still loaded.
 */
#include <gtest/gtest.h>

#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/Resources.h"
#include "platform/widgets/TextureWidget.h"
#include "support/ShellFixture.h"
#include "ui/SplashScreenPage.h"
#include "wiring/FrameworkTemplates.h"

namespace ss {
namespace {

using SplashTest = ShellFixture;

TEST_F(SplashTest, TheSplashReleasesAPictureOfItsOwnAndTheGameBackgroundStays) {
    // The game's background, shown behind everything as the game scene shows it.
    TextureWidget& sky = root->CreateChild("Sky").AddComponent<TextureWidget>();
    sky.SetTexture(Resources::Load<Texture>("Textures/background"));
    Handle<Texture> background(sky.GetTexture());
    ASSERT_TRUE(background);

    Node& node = FrameworkTemplates::SplashScreen().Instantiate(root, false);
    auto* splash = node.GetComponent<SplashScreenPage>();
    ASSERT_NE(splash, nullptr);
    Handle<Texture> picture(splash->Background->GetTexture());
    ASSERT_TRUE(picture);
    // With one shared texture, the checks at the end would contradict each other.
    EXPECT_NE(picture.Get(), background.Get()) << "the splash has a picture of its own";
    Handle<Node> page(node);

    splash->StartHide(1);
    // The clock runs to 1.5, past the 1 given to StartHide, so the hide has ended.
    Seconds(1.5f);
    EXPECT_FALSE(page);
    EXPECT_FALSE(picture) << "released from memory with the page";
    ASSERT_TRUE(background);
    EXPECT_EQ(sky.GetTexture(), background.Get());
}

}  // namespace
}  // namespace ss
