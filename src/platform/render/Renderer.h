#pragma once
// What draws a frame's DrawList: a window, an offscreen surface, or nothing at all (counting only).

#include <string>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace ss {

class Renderer {
  public:
    virtual ~Renderer() = default;

    /// Starts a frame cleared with `clear`.
    virtual void Begin(Color clear) = 0;
    /// Draws the commands in order, on top of what this frame already shows.
    virtual void Draw(const DrawList& list) = 0;
    /// Shows the frame (a window) or ends it (offscreen, null).
    virtual void Present() = 0;
    /// Saves what has been drawn since Begin as a PNG file; call it before Present. False, with an error
    /// logged, when there are no pixels or the file cannot be written.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    /// What was shown may be gone (a window exposed or resized): the next frame is drawn whole.
    virtual void Invalidate() {}

    /// Begin with the list's clear colour, Draw, Present.
    void Render(const DrawList& list) {
        Begin(list.clearColor);
        Draw(list);
        Present();
    }
};

}  // namespace ss
