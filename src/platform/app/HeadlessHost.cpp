/*
 * Steps the engine by a fixed delta, counting draws in a renderer without output, and paints
 * screenshots with a second, offscreen renderer created on first use.
 */
#include "platform/app/HeadlessHost.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"

namespace ss {

// A zero or negative delta falls back to 1/60 s, which also keeps RunFor's division valid.
HeadlessHost::HeadlessHost(Engine& engine, float delta_)
    : Host(engine), delta(delta_ > 0 ? delta_ : 1.0f / 60.0f) {}

HeadlessHost::~HeadlessHost() = default;

bool HeadlessHost::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Checked before each step, so a quit during one frame stops the next.
        if (Application::QuitRequested()) return false;
        GetEngine().Step(delta);
        DrawIfNeeded(counter);
    }
    return !Application::QuitRequested();
}

bool HeadlessHost::RunFor(double seconds) {
    if (seconds <= 0) return !Application::QuitRequested();
    // A small allowance, so that 1.0 s at 1/60 s is 60 frames and not 61 from rounding.
    const int frames = static_cast<int>(std::ceil(seconds / delta - 1e-4));
    return RunFrames(frames);
}

bool HeadlessHost::SaveScreenshot(const std::string& path) {
    const int w = Screen::Width(), h = Screen::Height();
    // Recreated when the Screen size changed since the last screenshot.
    if (!offscreen || offscreen->Width() != w || offscreen->Height() != h)
        offscreen = SdlRenderer::CreateOffscreen(w, h);
    if (!offscreen) return false;
    DrawFrame(*offscreen);
    const bool saved = offscreen->SaveScreenshot(path);
    // Presented after saving, since SDL treats the back buffer as invalid once presented.
    offscreen->Present();
    return saved;
}

}  // namespace ss
