#pragma once
// What runs the engine's frames: a window with the real clock (WindowHost) or fixed steps without a
// window (HeadlessHost). The automation driver runs its scripts against this interface.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/render/DrawList.h"

namespace ss {

class Engine;
class Renderer;

class Host {
  public:
    explicit Host(Engine& engine) : engine(engine) {}
    virtual ~Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Engine& GetEngine() const { return engine; }

    /// Where each frame's draw commands come from (the widget root's list); nullptr draws only the
    /// clear colour. Called after every frame that is drawn, and for screenshots.
    using FrameSource = std::function<const DrawList*()>;
    void SetFrameSource(FrameSource source) { frameSource = std::move(source); }
    /// True while something moves on screen without marking the scene changed; such frames are drawn
    /// even when Engine::SceneVersion stands still.
    using AnimationQuery = std::function<bool()>;
    void SetAnimationQuery(AnimationQuery query) { animating = std::move(query); }

    /// Runs `count` frames; false when the application quit (the remaining frames are not run).
    virtual bool RunFrames(int count) = 0;
    /// Runs frames covering `seconds` of the host's clock (fixed steps headless, real time in a window).
    virtual bool RunFor(double seconds) = 0;
    /// Runs one frame while a script waits for its next line; headless hosts run none, so that time
    /// only passes where the script says.
    virtual void Idle() {}
    /// Whether Idle runs frames, i.e. whether a script reader should poll instead of blocking.
    virtual bool RunsWhileIdle() const { return false; }
    /// Draws the latest frame and saves it as PNG. False (logged) on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    /// Frames drawn (not merely stepped) so far.
    std::int64_t FramesDrawn() const { return framesDrawn; }

  protected:
    /// Draws the current frame with `renderer` when the scene changed since the last drawn frame, an
    /// animation runs, or `force`.
    void DrawIfNeeded(Renderer& renderer, bool force = false);
    /// Draws the current frame without presenting it (screenshots).
    void DrawFrame(Renderer& renderer);

  private:
    Engine& engine;
    FrameSource frameSource;
    AnimationQuery animating;
    std::uint64_t drawnVersion = 0;
    std::int64_t framesDrawn = 0;
};

}  // namespace ss
