#pragma once
// A renderer that draws nothing and counts what it was given: headless runs and tests.

#include <cstdint>

#include "platform/render/Renderer.h"

namespace ss {

class NullRenderer final : public Renderer {
  public:
    void Begin(Color clear) override;
    void Draw(const DrawList& list) override;
    void Present() override;
    /// Always false: there are no pixels to save.
    bool SaveScreenshot(const std::string& path) override;

    /// Frames presented so far.
    std::int64_t Frames() const { return frames; }
    /// Commands drawn over all frames, and in the frame last begun.
    std::int64_t Commands() const { return commands; }
    std::int64_t CommandsThisFrame() const { return commandsThisFrame; }
    Color LastClearColor() const { return lastClear; }

  private:
    std::int64_t frames = 0;
    std::int64_t commands = 0;
    std::int64_t commandsThisFrame = 0;
    Color lastClear;
};

}  // namespace ss
