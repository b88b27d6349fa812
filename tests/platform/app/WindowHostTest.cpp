#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/WindowHost.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"

namespace ss {
namespace {

// A start in two scenes, as the game's: scene 0 asks for scene 1 when it starts; scene 1 counts its
// updates and notes the thread they ran on.
int updates = 0;
std::thread::id updatedOn;

class AsksForScene1 : public Component {
    SS_COMPONENT(AsksForScene1)
  protected:
    void Start() override { Engine::Current()->LoadScene(1); }
};

class CountsUpdates : public Component {
    SS_COMPONENT(CountsUpdates)
  protected:
    void Update() override {
        ++updates;
        updatedOn = std::this_thread::get_id();
    }
};

void RegisterTwoScenes(Engine& engine) {
    updates = 0;
    engine.RegisterScene(0, [](Engine& e) { e.CreateNode("loader").AddComponent<AsksForScene1>(); });
    engine.RegisterScene(1, [](Engine& e) { e.CreateNode("page").AddComponent<CountsUpdates>(); });
    engine.LoadScene(0);
}

// The first frames run while the window opens, on another thread, and the host then draws the frame they
// led to: the same steps and the same first drawn frame as a host that opened first and stepped them.
TEST(WindowHostStart, FramesRunWhileTheWindowOpensLeadToTheSameFirstDrawnFrame) {
    if (!std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    std::string error;
    {
        Engine engine;
        auto host = WindowHost::Open(engine, 64, 48, "test", error);
        ASSERT_NE(host, nullptr) << error;
        RegisterTwoScenes(engine);
        host->RunFrames(3);
        EXPECT_EQ(engine.ActiveSceneIndex(), 1);
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(host->FramesDrawn(), 1);
    }
    {
        Engine engine;
        RegisterTwoScenes(engine);
        auto host = WindowHost::OpenWhileStepping(engine, 64, 48, "test", error);
        ASSERT_NE(host, nullptr) << error;
        EXPECT_EQ(engine.ActiveSceneIndex(), 1);
        EXPECT_EQ(updates, 1);
        EXPECT_NE(updatedOn, std::this_thread::get_id());
        EXPECT_EQ(host->FramesDrawn(), 0);
        host->RunFrames(1);
        EXPECT_EQ(updates, 1) << "the first frame draws what the steps ahead led to";
        EXPECT_EQ(host->FramesDrawn(), 1);
        host->RunFrames(1);
        EXPECT_EQ(updates, 2);
        EXPECT_EQ(updatedOn, std::this_thread::get_id());
    }
}

// The mouse wheel reaches the engine for one frame, in notches, turned the way the user turned it also
// when the system reports the wheel flipped; a wheel made from touches is left to the touches.
TEST(WindowHostInput, MouseWheelReachesTheNextFrameInNotches) {
    if (!std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    std::string error;
    Engine engine;
    auto host = WindowHost::Open(engine, 64, 48, "test", error);
    ASSERT_NE(host, nullptr) << error;
    struct Case {
        float preciseY;
        Uint32 direction;
        Uint32 which;
        float seen;
    };
    for (const Case& c :
         {Case{-1.5f, SDL_MOUSEWHEEL_NORMAL, 0, -1.5f}, Case{2, SDL_MOUSEWHEEL_FLIPPED, 0, -2},
          Case{1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID, 0}}) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = c.which;
        e.wheel.preciseY = c.preciseY;
        e.wheel.direction = c.direction;
        host->HandleEvent(e);
        host->RunFrames(1);
        EXPECT_EQ(Input::MouseWheel().y, c.seen) << c.preciseY;
        host->RunFrames(1);
        EXPECT_EQ(Input::MouseWheel().y, 0);
    }
}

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

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

SDL_Event KeyEvent(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}

// The window's focus and visibility pause the application (its voice and scaled time) and let it go on
// once the window is both focused and shown again, whatever order the two come back in.
TEST(WindowHostState, LosingFocusOrMinimisingPausesUntilBothAreBack) {
    if (!std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    Application::Reset();
    Engine engine;
    std::string error;
    auto host = WindowHost::Open(engine, 64, 48, "test", error);
    ASSERT_NE(host, nullptr) << error;
    const std::vector<std::pair<SDL_WindowEventID, bool>> steps = {
        {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_FOCUS_LOST, true},
        {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_MINIMIZED, true},
        {SDL_WINDOWEVENT_FOCUS_LOST, true},    {SDL_WINDOWEVENT_RESTORED, true},
        {SDL_WINDOWEVENT_FOCUS_GAINED, false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        host->HandleEvent(WindowEvent(steps[i].first));
        EXPECT_EQ(Application::IsPaused(), steps[i].second) << "after step " << i;
    }
    Application::Reset();
}

// F11 switches full screen on and back off on its key going down; the game never sees the key.
TEST(WindowHostState, F11SwitchesFullScreenAndBack) {
    if (!std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    Engine engine;
    std::string error;
    auto host = WindowHost::Open(engine, 64, 48, "test", error);
    ASSERT_NE(host, nullptr) << error;
    ASSERT_FALSE(host->IsFullscreen());
    host->HandleEvent(KeyEvent(SDLK_F11, true));
    EXPECT_TRUE(host->IsFullscreen());
    host->HandleEvent(KeyEvent(SDLK_F11, false));
    EXPECT_TRUE(host->IsFullscreen());
    host->HandleEvent(KeyEvent(SDLK_F11, true));
    EXPECT_FALSE(host->IsFullscreen());
}

}  // namespace
}  // namespace ss
