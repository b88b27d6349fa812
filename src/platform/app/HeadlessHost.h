#pragma once
// Runs the engine without a window: fixed steps (1/60 s unless told), draws into a NullRenderer, and
// renders screenshots offscreen with the software renderer at the Screen's size.

#include <memory>

#include "platform/app/Host.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"

namespace ss {

class HeadlessHost final : public Host {
  public:
    /// `delta`: unscaled seconds per frame.
    explicit HeadlessHost(Engine& engine, float delta = 1.0f / 60.0f);
    ~HeadlessHost() override;

    bool RunFrames(int count) override;
    /// ceil(seconds / delta) frames; none for 0 or less.
    bool RunFor(double seconds) override;
    bool SaveScreenshot(const std::string& path) override;

    float Delta() const { return delta; }
    const NullRenderer& Counter() const { return counter; }
    /// The offscreen renderer of the last screenshot (nullptr before the first one).
    SdlRenderer* Offscreen() const { return offscreen.get(); }

  private:
    float delta;
    NullRenderer counter;
    std::unique_ptr<SdlRenderer> offscreen;
};

}  // namespace ss
