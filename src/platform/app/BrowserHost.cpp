/*
 * Runs the engine in a web page, on an SDL window over the canvas; all but the size calculation is
 * compiled only under Emscripten. Open sets up video, window and renderer, and Start registers the
 * animation callback. Each callback goes through Frame, which times Step; Step refits the canvas,
 * delivers the SDL events, advances the engine and draws. Script lines come in through the
 * exported C functions, which find the host through `current` and run their frames along the same
 * path with a fixed delta.
 */
#include "platform/app/BrowserHost.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Automation.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/app/SdlKeys.h"
#include "platform/audio/Audio.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/SdlRenderer.h"
#endif

namespace ss {

void BrowserHost::DrawingSize(double cssWidth, double cssHeight, double pixelRatio, int& width, int& height) {
    // Zero, negative, infinite and NaN ratios all count as 1.
    const double ratio = pixelRatio > 0 && std::isfinite(pixelRatio) ? pixelRatio : 1.0;
    double w = std::max(1.0, cssWidth) * ratio, h = std::max(1.0, cssHeight) * ratio;
    if (w * h > kMaxPixels) {
        // The square root spreads the cut over both sides and so keeps the aspect ratio. A
        // 1280x800 canvas at ratio 2 would be 2560x1600, or 4,096,000 pixels against the 2,304,000
        // allowed; the factor is 0.75 and the result 1920x1200.
        const double shrink = std::sqrt(kMaxPixels / (w * h));
        w *= shrink;
        h *= shrink;
    }
    // Shrinking a very narrow canvas can round a side down to 0, hence the second lower limit of
    // 1.
    width = std::max(1, static_cast<int>(std::lround(w)));
    height = std::max(1, static_cast<int>(std::lround(h)));
}

#ifdef __EMSCRIPTEN__
namespace {

constexpr float kScriptDelta = 1.0f / 60.0f;
constexpr float kMaxFrameDelta = 0.25f;  // after a stall (a tab brought back), time jumps by at most this
constexpr const char* kCanvas = "#canvas";

// Not owned. Set by the constructor and cleared by the destructor; the exported functions receive
// no host pointer and depend on it.
BrowserHost* current = nullptr;

}  // namespace

std::unique_ptr<BrowserHost> BrowserHost::Open(Engine& engine, std::string& error) {
    // Every later failure in this function has to undo this call and whatever was created since,
    // in reverse order; on success the destructor does it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    int w = 0, h = 0;
    DrawingSize(cssW, cssH, emscripten_get_device_pixel_ratio(), w, h);
    // Not resizable for SDL: the host itself follows the page (FitCanvas), so the canvas keeps the size
    // the page's style gives it and only its drawing size changes.
    SDL_Window* window = SDL_CreateWindow("StarSums", 0, 0, w, h, 0);
    if (!window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateForWindow(*window, true);
    if (!renderer) {
        error = "no renderer for the canvas";
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<BrowserHost>(new BrowserHost(engine, window, std::move(renderer)));
}

BrowserHost::BrowserHost(Engine& engine, SDL_Window* w, std::unique_ptr<SdlRenderer> r)
    : Host(engine), window(w), renderer(std::move(r)) {
    Screen::SetSize(renderer->Width(), renderer->Height());
    renderer->SetReleaseUploadedPixels(true);
    // The driver is handed this host and both streams by reference, so the streams may be emptied
    // between lines but must stay the same objects.
    automation = std::make_unique<Automation>(*this, scriptOut, scriptErr);
    current = this;
}

BrowserHost::~BrowserHost() {
    // A host constructed later may have taken the place already, and its entry must survive this
    // one's end.
    if (current == this) current = nullptr;
    // The driver refers to this host, and the renderer belongs to the window. Left to the
    // automatic member destruction, the renderer would go only after SDL_DestroyWindow had taken
    // its window away.
    automation.reset();
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

BrowserHost* BrowserHost::Current() {
    return current;
}

// The last argument of 0 asks for no simulated endless loop, so the call returns and the caller's
// code carries on. The browser keeps the raw `this` for every later callback.
void BrowserHost::Start() {
    // 0 frames a second: the browser's animation frames, which also stop while the tab is hidden.
    emscripten_set_main_loop_arg(&BrowserHost::AnimationFrame, this, 0, 0);
}

void BrowserHost::AnimationFrame(void* host) {
    auto& self = *static_cast<BrowserHost*>(host);
    const double now = emscripten_get_now();
    float delta = 1.0f / 60.0f;
    // The first callback has no earlier time to compare with and keeps the 1/60 s above. Later
    // ones use the real gap: 20 ms gives 0.02, a two-second stall gives 0.25.
    if (self.lastFrameMs > 0)
        delta = std::min(kMaxFrameDelta, static_cast<float>((now - self.lastFrameMs) / 1000.0));
    self.lastFrameMs = now;
    if (Application::QuitRequested()) {
        emscripten_cancel_main_loop();
        return;
    }
    self.Frame(delta);
}

// Animation callbacks and scripted frames both come through here, so the kept times cover both.
void BrowserHost::Frame(float delta) {
    const double start = emscripten_get_now();
    const std::int64_t drawnBefore = FramesDrawn();
    Step(delta);
    const double took = emscripten_get_now() - start;
    if (frameTimes.size() < kKeptFrameTimes)
        frameTimes.push_back(static_cast<float>(took));
    else
        frameTimes[frameCount % kKeptFrameTimes] = static_cast<float>(took);
    // Counted after the slot was chosen: once the ring is full, frameCount modulo its size then
    // names the oldest entry, which is where FrameTimes starts reading.
    ++frameCount;
    // The first drawn frame is the usable main screen: the page notes when it came.
    if (drawnBefore == 0 && FramesDrawn() > 0) EM_ASM({ Module["starsumsFirstFrame"] = performance.now(); });
}

std::string BrowserHost::FrameTimes(bool clear) {
    std::string out;
    const std::size_t n = frameTimes.size();
    for (std::size_t i = 0; i < n; ++i) {
        // While the ring fills, frameCount equals n and the index is simply i. After 1203 frames
        // it starts at slot 3, the oldest one left. An empty ring never gets here, so n is not 0.
        const float ms = frameTimes[(frameCount + i) % n];  // oldest first once the ring is full
        out += (out.empty() ? "" : " ") + std::to_string(ms);
    }
    // Both are reset together; a leftover count would make the reading start in the middle of the
    // new, partly filled series.
    if (clear) {
        frameTimes.clear();
        frameCount = 0;
    }
    return out;
}

void BrowserHost::Step(float delta) {
    Audio::FinishOpening();
    FitCanvas();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    const int scene = GetEngine().ActiveSceneIndex();
    GetEngine().Step(delta);
    // A scene loaded at the end of this step is drawn after its own first frame (as in a window).
    if (GetEngine().ActiveSceneIndex() != scene) return;
    // The flag is read and cleared in one go. The early return above leaves it set, so a forced
    // draw that falls on a scene change happens in a later step.
    DrawIfNeeded(*renderer, std::exchange(forceDraw, false));
}

// Called on every step, so a change of the canvas's size or of the pixel ratio is picked up
// without waiting for an event.
void BrowserHost::FitCanvas() {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    int w = 0, h = 0;
    DrawingSize(cssW, cssH, emscripten_get_device_pixel_ratio(), w, h);
    int currentW = 0, currentH = 0;
    SDL_GetWindowSize(window, &currentW, &currentH);
    if (w != currentW || h != currentH)
        SDL_SetWindowSize(window, w, h);  // the drawing buffer; the page keeps its place
    // The game's screen is the canvas, whatever set it since (a size from the command line, say).
    if (Screen::Width() != renderer->Width() || Screen::Height() != renderer->Height()) {
        // Takes the renderer's size, not w and h, so the screen agrees with the surface actually
        // drawn to.
        Screen::SetSize(renderer->Width(), renderer->Height());
        forceDraw = true;
    }
}

// Runs all frames within this call, without returning to the browser in between. False means that
// a quit has been requested, which Automation uses to break off a gesture.
bool BrowserHost::RunFrames(int count) {
    for (int i = 0; i < count && !Application::QuitRequested(); ++i) Frame(kScriptDelta);
    return !Application::QuitRequested();
}

bool BrowserHost::RunFor(double seconds) {
    if (seconds <= 0) return !Application::QuitRequested();
    // A partial frame counts as a whole one: 0.51 s is 30.6 frames and runs 31. The small
    // deduction keeps a rounding error from turning the 30 frames of 0.5 s into 31.
    return RunFrames(static_cast<int>(std::ceil(seconds / kScriptDelta - 1e-4)));
}

bool BrowserHost::SaveScreenshot(const std::string& path) {
    DrawFrame(*renderer);
    // Read before Present, since SDL does not keep the back buffer's content defined afterwards.
    const bool saved = renderer->SaveScreenshot(path);
    renderer->Present();
    return saved;
}

std::string BrowserHost::RunScriptLine(const std::string& line) {
    scriptOut.str({});
    scriptErr.str({});
    const bool ok = automation->RunLine(line);
    return std::string(ok ? "ok\n" : "failed\n") + scriptOut.str() + scriptErr.str();
}

void BrowserHost::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_HIDDEN:  // the tab hidden
                    Application::SetPause(true);
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                    // The shown event can come without a hidden one before it; the application is
                    // resumed only if it is paused.
                    if (Application::IsPaused()) Application::SetPause(false);
                    forceDraw = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Application::SetFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Application::SetFocus(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    Screen::SetSize(renderer->Width(), renderer->Height());
                    forceDraw = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped: a key held down is queued once as pressed and once as
            // released.
            if (e.key.repeat == 0) Input::QueueKey(SdlKeys::KeyOf(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also reports touches as mouse events under this id. The finger events below
            // handle them already, so passing these on would count a touch twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // A second down or up in a row is ignored, so Began and Ended alternate for the mouse.
            if (down == mouseDown) break;
            mouseDown = down;
            Input::QueuePointer({Input::MouseId,
                                 down ? PointerPhase::Began : PointerPhase::Ended,
                                 {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::QueuePointer({Input::MouseId,
                                 PointerPhase::Moved,
                                 {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}});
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

extern "C" {

/// The page's way into the automation driver: runs one line, returns "ok\n..." or "failed\n..." (the
/// text stays valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* starsums_run_line(const char* line) {
    static std::string result;
    BrowserHost* host = BrowserHost::Current();
    // A null line becomes an empty one, which the driver accepts as blank and answers with "ok".
    result = host ? host->RunScriptLine(line ? line : "") : std::string("failed\nno game running\n");
    return result.c_str();
}

/// The latest frames' times in milliseconds, space-separated (measurements); nonzero `clear` restarts.
EMSCRIPTEN_KEEPALIVE const char* starsums_frame_times(int clear) {
    static std::string result;
    BrowserHost* host = BrowserHost::Current();
    result = host ? host->FrameTimes(clear != 0) : std::string();
    return result.c_str();
}

}  // extern "C"
#endif

}  // namespace ss
