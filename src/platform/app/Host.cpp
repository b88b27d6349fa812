/*
 * Turns the frame source's draw list into renderer calls, and leaves the renderer alone while
 * nothing has changed.
 */
#include "platform/app/Host.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace ss {

void Host::DrawFrame(Renderer& renderer) {
    static const DrawList empty;
    const DrawList* list = frameSource ? frameSource() : nullptr;
    if (!list) list = &empty;
    renderer.Begin(list->clearColor);
    renderer.Draw(*list);
}

void Host::DrawIfNeeded(Renderer& renderer, bool force) {
    const std::uint64_t version = Engine::SceneVersion();
    if (!force && version == drawnVersion && !(animating && animating())) return;
    // Holds the version read before drawing, so a change made while the frame is drawn triggers
    // another draw.
    drawnVersion = version;
    if (force) renderer.Invalidate();
    DrawFrame(renderer);
    renderer.Present();
    ++framesDrawn;
}

}  // namespace ss
