/*
 * Keeps running totals of frames and commands in place of drawing; only the per-frame count starts
 * over at Begin, so several Draws in one frame add up.
 */
#include "platform/render/NullRenderer.h"

#include "platform/core/Log.h"

namespace ss {

void NullRenderer::Begin(Color clear) {
    lastClear = clear;
    commandsThisFrame = 0;
}

void NullRenderer::Draw(const DrawList& list) {
    const auto n = static_cast<std::int64_t>(list.Commands().size());
    commands += n;
    commandsThisFrame += n;
}

void NullRenderer::Present() {
    ++frames;
}

bool NullRenderer::SaveScreenshot(const std::string& path) {
    Log::Error("NullRenderer: no pixels to save in " + path);
    return false;
}

}  // namespace ss
