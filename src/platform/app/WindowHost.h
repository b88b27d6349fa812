#pragma once
// Runs the engine in an SDL window with the real clock. Frames are paced by waiting for events until
// the next frame is due (Application::TargetFrameRate), never by spinning, and a frame is drawn only
// when the scene changed or an animation runs, so an idle screen costs next to nothing.
//
// Device events: the mouse is pointer 0 and touches are pointers 1, 2, ...; Escape (and the Android
// back key) is Key::Escape; digits and keypad digits, Backspace, Return and keypad Enter map to their
// keys. Window focus sets Application focus; losing it or minimising pauses the application (voice and
// scaled time) until the window is focused and shown again; F11 switches full screen; closing quits;
// resizing sets the Screen. On a high-density display the window draws at the display's own resolution
// and pointer positions are given in those pixels.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/app/Host.h"
#include "platform/app/SdlFingers.h"
#include "platform/render/SdlRenderer.h"

union SDL_Event;
struct SDL_Window;

namespace ss {

class WindowHost final : public Host {
  public:
    /// Opens a `width` x `height` window. nullptr, with the reason in `error`, when there is no display.
    static std::unique_ptr<WindowHost> Open(Engine& engine, int width, int height, const std::string& title,
                                            std::string& error);
    /// Opens the window like Open while a second thread runs the scene's first frames as Frame would:
    /// each step that replaces the scene, then the step after it, whose frame the host's first Frame
    /// draws without stepping again. Setting up the display is most of a window's start, and those frames
    /// (a start-up scene that loads data, the scene it builds) need no window. They may use the engine and
    /// anything but SDL's video, the renderer and the host; the environment stays as it is while they run.
    /// The steps have run also when the window does not open.
    static std::unique_ptr<WindowHost> OpenWhileStepping(Engine& engine, int width, int height,
                                                         const std::string& title, std::string& error);
    ~WindowHost() override;

    bool RunFrames(int count) override;
    bool RunFor(double seconds) override;
    void Idle() override { RunFrames(1); }
    bool RunsWhileIdle() const override { return true; }
    bool SaveScreenshot(const std::string& path) override;
    /// Runs frames until the application quits.
    void RunUntilQuit();

    /// Turns a device event into engine input or application state (also used by tests).
    void HandleEvent(const SDL_Event& event);

    /// Full screen at the desktop's resolution, or back to the window it was. False when the display
    /// refused (the window stays as it was).
    bool SetFullscreen(bool on);
    bool IsFullscreen() const;

  private:
    struct OpenedWindow;
    static std::unique_ptr<WindowHost> Open(Engine& engine, int width, int height, const std::string& title,
                                            std::string& error, bool stepAhead);
    static bool OpenWindow(int width, int height, const std::string& title, OpenedWindow& out,
                           std::string& error);
    WindowHost(Engine& engine, SDL_Window* window, std::unique_ptr<SdlRenderer> renderer);
    void Frame();
    void WaitUntil(std::uint64_t deadlineCounter);
    /// Pauses while the window is unfocused or minimised, and goes on once it is neither.
    void UpdatePause();
    /// A position in the window's coordinates in the renderer's pixels (they differ on high-density
    /// displays).
    Vec2 ToPixels(float x, float y) const;

    SDL_Window* window = nullptr;  // owned; destroyed after the renderer
    std::unique_ptr<SdlRenderer> renderer;
    std::uint64_t lastFrameCounter = 0;
    // Idle stepping: when the last input, sound or change larger than a caret was.
    std::uint64_t lastBusyCounter = 0;
    bool idle = false;
    bool mouseDown = false;
    bool unfocused = false;  // focus was lost and has not come back
    bool minimised = false;
    bool forceDraw = true;
    bool stepTaken = false;  // the next Frame's step already ran (OpenWhileStepping)
    SdlFingers fingers;
};

}  // namespace ss
