/*
 * Checks that the scaler enlarges a 1024x769 layout by one factor on all three axes, the larger of
 * the width and height ratios, so that the screen is covered without distortion.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/Scaler.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"

namespace ss {
namespace {

TEST(GameScaler, LayoutDesignedFor1024x769CoversTheScreen) {
    struct Case {
        int width, height;
        float factor;
    };
    // For 1280x800 the ratios are 1.25 and about 1.04, so width decides; for 768x1024 they are
    // 0.75 and about 1.33, so height does.
    const std::vector<Case> cases = {
        {1024, 769, 1.0f},   // the design itself
        {1280, 800, 1.25f},  // wider: by width
        {1920, 1080, 1.875f},
        {2048, 1536, 2.0f},             // 4:3 is a little wider than the design
        {768, 1024, 1024.0f / 769.0f},  // portrait: by height
        {1536, 2048, 2048.0f / 769.0f},
    };
    for (const Case& c : cases) {
        Engine engine;
        Screen::SetSize(c.width, c.height);
        Node& node = engine.CreateNode("Scaled");
        node.AddComponent<game::Scaler>();
        engine.Step(1.0f / 60);
        const Vec3 scale = node.GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(scale.x, c.factor) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(scale.y, c.factor);
        EXPECT_FLOAT_EQ(scale.z, c.factor);
    }
    // The screen size outlives the engines made in the loop, so it is put back for later tests.
    Screen::Reset();
}

// A zero in the screen or the design size gives factor 1.
TEST(GameScaler, DegenerateSizesLeaveTheScaleAlone) {
    EXPECT_EQ(game::Scaler::Factor({1024, 769}, 0, 800), 1.0f);
    EXPECT_EQ(game::Scaler::Factor({0, 0}, 1280, 800), 1.0f);
}

}  // namespace
}  // namespace ss
