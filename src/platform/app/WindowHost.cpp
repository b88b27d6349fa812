#include "platform/app/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/app/SdlKeys.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"

namespace ss {
namespace {

constexpr float kMaxFrameDelta = 0.25f;  // after a stall, time jumps by at most this much

// Idle stepping (see Frame): after this long without input, sound or a change larger than a caret.
constexpr double kIdleAfterSeconds = 1.0;
constexpr int kIdleFrameRate = 5;
// An idle frame for a timed routine (a caret's blink) comes this long after its time, never before it.
constexpr double kRoutineWakeMargin = 0.002;
// A redraw of at most this share of the window counts as a small change.
constexpr double kSmallChangeShare = 0.05;

bool SmallChange(const SdlRenderer& renderer) {
    const SdlRenderer::PixelArea area = renderer.LastDamage();
    const double whole = static_cast<double>(renderer.Width()) * renderer.Height();
    return whole > 0 && static_cast<double>(area.w) * area.h <= kSmallChangeShare * whole;
}

bool AnySoundPlaying() {
    for (const AudioSource* source : Audio::Sources())
        if (source->IsPlaying()) return true;
    return false;
}

// The game reads keys, never composed text, yet opening the video system makes Xlib (or xkbcommon) parse
// the locale's whole compose table for text input: about 60 million instructions, a quarter of a window's
// start. While one of these lives an empty table is read instead, unless the player set their own;
// programs started later (the browser) get the environment as it was.
class EmptyComposeTable {
  public:
    EmptyComposeTable() : set(!std::getenv("XCOMPOSEFILE")) {
        if (set) setenv("XCOMPOSEFILE", "/dev/null", 1);
    }
    ~EmptyComposeTable() {
        if (set) unsetenv("XCOMPOSEFILE");
    }
    EmptyComposeTable(const EmptyComposeTable&) = delete;
    EmptyComposeTable& operator=(const EmptyComposeTable&) = delete;

  private:
    bool set;
};

/// Without a display SDL would fall back to drawing into memory, which looks like success; only an
/// explicit SDL_VIDEODRIVER (dummy for tests) gets such a window. False, with `error`, when neither is named.
bool DisplayNamed(std::string& error) {
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if ((requested && *requested) || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    error = "no display found: DISPLAY and WAYLAND_DISPLAY are not set";
    return false;
}

/// Frames that replace the scene are never drawn (see Frame); at most this many run ahead.
constexpr int kMaxStepsAhead = 8;

/// Steps as Frame would while each step replaces the scene, and the step after; true when that last
/// step, which keeps the scene, ran.
bool StepAhead(Engine& engine) {
    using Clock = std::chrono::steady_clock;
    float delta = 1.0f / static_cast<float>(std::clamp(Application::TargetFrameRate(), 1, 240));
    for (int i = 0; i < kMaxStepsAhead && !Application::QuitRequested(); ++i) {
        const Clock::time_point start = Clock::now();
        const int scene = engine.ActiveSceneIndex();
        engine.Step(delta);
        if (engine.ActiveSceneIndex() == scene) return true;
        delta = std::min(kMaxFrameDelta, std::chrono::duration<float>(Clock::now() - start).count());
    }
    return false;
}

}  // namespace

struct WindowHost::OpenedWindow {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
};

std::unique_ptr<WindowHost> WindowHost::Open(Engine& engine, int width, int height, const std::string& title,
                                             std::string& error) {
    return Open(engine, width, height, title, error, false);
}

std::unique_ptr<WindowHost> WindowHost::OpenWhileStepping(Engine& engine, int width, int height,
                                                          const std::string& title, std::string& error) {
    return Open(engine, width, height, title, error, true);
}

std::unique_ptr<WindowHost> WindowHost::Open(Engine& engine, int width, int height, const std::string& title,
                                             std::string& error, bool stepAhead) {
    if (!DisplayNamed(error)) return nullptr;
    OpenedWindow opened;
    bool opens = false;
    bool lastStepKept = false;
    {
        // Set before a second thread starts and put back after it ends: no thread reads the
        // environment while it changes.
        EmptyComposeTable compose;
        std::thread steps;
        if (stepAhead) steps = std::thread([&engine, &lastStepKept] { lastStepKept = StepAhead(engine); });
        opens = OpenWindow(width, height, title, opened, error);
        if (steps.joinable()) steps.join();
    }
    if (!opens) return nullptr;
    std::unique_ptr<WindowHost> host(new WindowHost(engine, opened.window, std::move(opened.renderer)));
    host->stepTaken = lastStepKept;
    return host;
}

bool WindowHost::OpenWindow(int width, int height, const std::string& title, OpenedWindow& out,
                            std::string& error) {
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    const bool explicitDriver = requested && *requested;
    // Only the display systems that are there are tried, so that no probe of an absent one speaks up.
    if (!explicitDriver)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    // The software renderer drawing straight into the window's framebuffer: the same pixels as the
    // headless screenshots, and no OpenGL stack in memory (about 90 MB less). SDL_RENDER_DRIVER and
    // SDL_FRAMEBUFFER_ACCELERATION in the environment still choose otherwise.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!explicitDriver && (driver == "offscreen" || driver == "dummy")) {
        error = "no display found (SDL offers only its " + driver + " driver)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    const char* renderDriver = std::getenv("SDL_RENDER_DRIVER");
    const bool software = !renderDriver || !*renderDriver || std::string(renderDriver) == "software";
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateForWindow(*window, software);
    if (!renderer) {
        error = "no renderer for the window";
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    out.window = window;
    out.renderer = std::move(renderer);
    return true;
}

WindowHost::WindowHost(Engine& engine, SDL_Window* w, std::unique_ptr<SdlRenderer> r)
    : Host(engine), window(w), renderer(std::move(r)) {
    Screen::SetSize(renderer->Width(), renderer->Height());
    // The window's renderer draws every frame for the whole run: pictures need no second copy beside its own.
    renderer->SetReleaseUploadedPixels(true);
    SDL_EventState(SDL_DROPFILE, SDL_DISABLE);
    SDL_EventState(SDL_DROPTEXT, SDL_DISABLE);
}

WindowHost::~WindowHost() {
    // Out of sight at once: what follows (the scene's teardown, closing audio and storage) must not show
    // as a frozen or black window.
    SDL_HideWindow(window);
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowHost::RunFrames(int count) {
    for (int i = 0; i < count && !Application::QuitRequested(); ++i) Frame();
    return !Application::QuitRequested();
}

bool WindowHost::RunFor(double seconds) {
    const std::uint64_t start = SDL_GetPerformanceCounter();
    const auto ticks =
        static_cast<std::uint64_t>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    while (!Application::QuitRequested() && SDL_GetPerformanceCounter() - start < ticks) Frame();
    return !Application::QuitRequested();
}

void WindowHost::RunUntilQuit() {
    while (!Application::QuitRequested()) Frame();
    SDL_HideWindow(window);
}

void WindowHost::Frame() {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (lastBusyCounter == 0) lastBusyCounter = now;
    // A screen where nothing but small changes (a blinking caret) happened for a while, with no input
    // and no sound, steps at a low rate; input wakes it at once, and any larger change or sound returns
    // it to the full rate.
    idle = now - lastBusyCounter >
           static_cast<std::uint64_t>(kIdleAfterSeconds * static_cast<double>(frequency));
    const int fps = idle ? kIdleFrameRate : std::clamp(Application::TargetFrameRate(), 1, 240);
    float delta = 1.0f / static_cast<float>(fps);
    if (lastFrameCounter != 0)
        delta = std::min(kMaxFrameDelta,
                         static_cast<float>(now - lastFrameCounter) / static_cast<float>(frequency));
    lastFrameCounter = now;

    Audio::FinishOpening();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    const int scene = GetEngine().ActiveSceneIndex();
    if (!std::exchange(stepTaken, false)) GetEngine().Step(delta);
    // A scene loaded at the end of this step has not run a frame yet: nothing of it is laid out or
    // started (the game's background would show at its own size for a frame). Its first frame follows at
    // once and is the first one drawn.
    if (GetEngine().ActiveSceneIndex() != scene) return;
    const std::int64_t drawn = FramesDrawn();
    DrawIfNeeded(*renderer, std::exchange(forceDraw, false));
    if (FramesDrawn() != drawn && !SmallChange(*renderer)) lastBusyCounter = now;
    if (AnySoundPlaying()) lastBusyCounter = now;
    // A frame that woke the screen (a sound that started in it, a large change) is followed at the full
    // rate at once: the first words of a voice that starts on an idle screen light up on time.
    if (lastBusyCounter == now) idle = false;
    const int nextRate = idle ? kIdleFrameRate : std::clamp(Application::TargetFrameRate(), 1, 240);
    std::uint64_t next = now + frequency / static_cast<std::uint64_t>(nextRate);
    if (idle) {
        // Idle frames are few; one comes exactly when a timed routine is due, so that a blink keeps time.
        if (const std::optional<double> due = GetEngine().SecondsUntilTimedRoutine())
            next = std::min(next, now + static_cast<std::uint64_t>((*due + kRoutineWakeMargin) *
                                                                   static_cast<double>(frequency)));
    }
    WaitUntil(next);
}

void WindowHost::WaitUntil(std::uint64_t deadline) {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    while (!Application::QuitRequested()) {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        if (now >= deadline) return;
        const auto ms = static_cast<int>((deadline - now) * 1000 / frequency);
        if (ms <= 0) return;  // less than a millisecond left: the next frame starts a little early
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, ms)) {
            HandleEvent(event);
            if (idle) return;  // the next frame at once: input on an idle screen is answered at full speed
        }
    }
}

bool WindowHost::SaveScreenshot(const std::string& path) {
    DrawFrame(*renderer);
    const bool saved = renderer->SaveScreenshot(path);
    renderer->Present();
    return saved;
}

bool WindowHost::SetFullscreen(bool on) {
    if (on == IsFullscreen()) return true;
    renderer->FinishTouchingFramebuffer();
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("WindowHost: cannot switch full screen ") + (on ? "on" : "off") + ": " +
                     SDL_GetError());
        return false;
    }
    // The new size arrives as a window event; the screen takes it now, so that the next frame is laid out
    // for it.
    Screen::SetSize(renderer->Width(), renderer->Height());
    forceDraw = true;
    return true;
}

bool WindowHost::IsFullscreen() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowHost::UpdatePause() {
    const bool pause = unfocused || minimised;
    if (pause != Application::IsPaused()) Application::SetPause(pause);
}

Vec2 WindowHost::ToPixels(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) return {x, y};
    return {x * static_cast<float>(renderer->Width()) / static_cast<float>(w),
            y * static_cast<float>(renderer->Height()) / static_cast<float>(h)};
}

void WindowHost::HandleEvent(const SDL_Event& e) {
    lastBusyCounter = SDL_GetPerformanceCounter();
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    unfocused = false;
                    Application::SetFocus(true);
                    UpdatePause();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    unfocused = true;
                    Application::SetFocus(false);
                    UpdatePause();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised = true;
                    UpdatePause();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimised = false;
                    UpdatePause();
                    forceDraw = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    renderer->FinishTouchingFramebuffer();
                    Screen::SetSize(renderer->Width(), renderer->Height());
                    forceDraw = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    forceDraw = true;
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    Application::Quit();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat != 0) break;
            if (e.key.keysym.sym == SDLK_F11) {
                if (e.type == SDL_KEYDOWN) SetFullscreen(!IsFullscreen());
                break;
            }
            Input::QueueKey(SdlKeys::KeyOf(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            Input::QueueText(e.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down == mouseDown) break;
            mouseDown = down;
            Input::QueuePointer({Input::MouseId, down ? PointerPhase::Began : PointerPhase::Ended,
                                 ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::QueueWheel({flip * e.wheel.preciseX, flip * e.wheel.preciseY});
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::QueuePointer({Input::MouseId, PointerPhase::Moved,
                                 ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            fingers.Queue(e.tfinger);
            break;
        default:
            break;
    }
}

}  // namespace ss
