#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/app/WindowHost.h"
#include "platform/core/Engine.h"

namespace ss {
namespace {

// Opening a window reads an empty compose table (the game takes keys, not composed text), and leaves the
// environment as it found it for the programs it starts later; a player's own table is kept.
TEST(WindowHostEnvironment, OpeningAWindowLeavesTheComposeTableSettingAsItWas) {
    if (!std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    for (const char* own : {static_cast<const char*>(nullptr), "/home/someone/.XCompose"}) {
        if (own)
            setenv("XCOMPOSEFILE", own, 1);
        else
            unsetenv("XCOMPOSEFILE");
        Engine engine;
        std::string error;
        auto host = WindowHost::Open(engine, 64, 48, "test", error);
        ASSERT_NE(host, nullptr) << error;
        const char* after = std::getenv("XCOMPOSEFILE");
        if (own) {
            ASSERT_NE(after, nullptr);
            EXPECT_EQ(std::string(after), own);
        } else {
            EXPECT_EQ(after, nullptr);
        }
        host.reset();
    }
    unsetenv("XCOMPOSEFILE");
}

}  // namespace
}  // namespace ss
