#pragma once
// Runs the engine in a web page (the WebAssembly build): the browser's animation frames drive the frame
// loop, the canvas fills the page and follows its resizes and the device pixel ratio, touches (several
// fingers), the mouse and keys come through SDL's page events, a hidden tab pauses the application.
//
// Scripts: the page runs automation lines one at a time between animation frames (RunScriptLine, which
// the page reaches through `starsums_run_line`). Frames a line asks for run at once in fixed steps of
// 1/60 s, as headless, drawn to the canvas; the player's own play between lines runs on the real clock.
//
// Only the browser build defines it.

#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app/Host.h"
#include "platform/app/SdlFingers.h"

union SDL_Event;
struct SDL_Window;

namespace ss {

class Automation;
class SdlRenderer;

class BrowserHost final : public Host {
  public:
    /// Opens the page's canvas as the window. nullptr, with the reason in `error`, when it cannot.
    static std::unique_ptr<BrowserHost> Open(Engine& engine, std::string& error);
    ~BrowserHost() override;

    bool RunFrames(int count) override;
    bool RunFor(double seconds) override;
    bool SaveScreenshot(const std::string& path) override;

    /// Hands the frame loop to the browser's animation frames and returns; the host must outlive the page.
    /// Not called under a script, whose lines then run every frame.
    void Start();
    /// Runs one automation line now; "ok" or "failed" with what the line wrote, as one text.
    std::string RunScriptLine(const std::string& line);
    Automation& Scripting() { return *automation; }
    /// The host the page's calls reach (the one started last).
    static BrowserHost* Current();
    /// Milliseconds each of the latest frames took (step and draw), oldest first, for measurements;
    /// `clear` starts a new series.
    std::string FrameTimes(bool clear);

    /// Turns a page event into engine input or application state.
    void HandleEvent(const SDL_Event& event);
    /// The canvas's drawing size for its size on the page and the device pixel ratio (at most
    /// kMaxPixels, so that a phone's dense screen does not triple the software renderer's work).
    static void DrawingSize(double cssWidth, double cssHeight, double pixelRatio, int& width, int& height);
    static constexpr double kMaxPixels = 1920.0 * 1200.0;

  private:
    BrowserHost(Engine& engine, SDL_Window* window, std::unique_ptr<SdlRenderer> renderer);
    static void AnimationFrame(void* host);
    void Frame(float delta);  // Step, timed
    void Step(float delta);
    void FitCanvas();

    SDL_Window* window = nullptr;  // owned; destroyed after the renderer
    std::unique_ptr<SdlRenderer> renderer;
    std::ostringstream scriptOut, scriptErr;
    std::unique_ptr<Automation> automation;
    double lastFrameMs = 0;
    static constexpr std::size_t kKeptFrameTimes = 1200;
    std::vector<float> frameTimes;  // a ring of the latest kKeptFrameTimes
    std::size_t frameCount = 0;
    bool mouseDown = false;
    bool forceDraw = true;
    SdlFingers fingers;
};

}  // namespace ss
