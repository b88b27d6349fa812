/*
 * Builds the start scene, steps it once, draws its draw list into an offscreen picture and counts
 * pixels in the title's colour. The label's rectangle comes from the scene itself, turned into
 * screen coordinates, so the test follows the layout instead of fixed positions. Resources, screen
 * size and caches are static: they are set up before the engine and cleared after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/app/DemoScene.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/render/FontCache.h"
#include "platform/render/SdlRenderer.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetRoot.h"
#include "resources/SpriteMetaReader.h"

namespace ss {
namespace {

// The start scene drawn offscreen: the title's text pixels lie inside the title label's rectangle, and
// the band just above it shows the background only.
TEST(DemoScene, TitleTextIsDrawnInsideItsLabelOnly) {
    Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
    SpriteMetaReader::Install();
    // Must match the offscreen renderer's size below, since positions worked out for this screen
    // are used as pixel positions.
    Screen::SetSize(1024, 769);
    {
        // This block ends the engine and the renderer before the caches are cleared below.
        Engine engine;
        BuildStartScene(engine);
        engine.Step(1.0f / 60);
        const DrawList* list = StartSceneFrame(engine);
        ASSERT_NE(list, nullptr);
        auto renderer = SdlRenderer::CreateOffscreen(1024, 769);
        ASSERT_NE(renderer, nullptr);
        renderer->Begin(list->clearColor);
        renderer->Draw(*list);
        const std::vector<std::uint8_t> pixels = renderer->ReadPixels();

        Node* title = engine.Find("Demo/Panel/Title");
        ASSERT_NE(title, nullptr);
        const Label* label = title->GetComponent<Label>();
        const WidgetRoot* root = WidgetRoot::Of(*title);
        const Vec2 centre = root->WorldToScreen(title->GetTransform().Position());
        const Vec2 size = label->PrintedTextSize();
        auto titleColoured = [&](int x, int y) {
            // Four bytes a pixel in rows of 1024: pixel (10, 2) starts at (2 x 1024 + 10) x 4 =
            // 8232.
            const std::size_t i = (static_cast<std::size_t>(y) * 1024 + static_cast<std::size_t>(x)) * 4;
            // The title is dark blue; sky, clouds and sun are all light.
            return pixels[i] < 90 && pixels[i + 1] < 110 && pixels[i + 2] > 80 && pixels[i + 2] < 160;
        };
        // Clips the rectangle to the picture, so no index falls outside the pixels.
        auto count = [&](float x0, float y0, float x1, float y1) {
            int n = 0;
            for (int y = std::max(0, static_cast<int>(y0)); y < std::min(769, static_cast<int>(y1)); ++y)
                for (int x = std::max(0, static_cast<int>(x0)); x < std::min(1024, static_cast<int>(x1)); ++x)
                    n += titleColoured(x, y);
            return n;
        };
        const float left = centre.x - size.x / 2, right = centre.x + size.x / 2;
        const float top = centre.y - size.y / 2, bottom = centre.y + size.y / 2;
        EXPECT_GT(count(left, top, right, bottom), 500);
        // The band stops 4 pixels short of the text's top, leaving a small margin at the edge.
        EXPECT_EQ(count(left, top - 60, right, top - 4), 0);
    }
    AssetStore::Clear();
    FontCache::Clear();
    Resources::Reset();
    Screen::Reset();
}

}  // namespace
}  // namespace ss
