#pragma once
// Base of what a canvas draws on its node's rectangle: a colour, and whether the rectangle catches
// pointers for the event system.

#include "platform/canvas/CanvasSpace.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ss {

class DrawList;

class Graphic : public Component {
    SS_COMPONENT(Graphic)

    Color GetColor() const { return color; }
    void SetColor(Color value);
    /// Pointers over the rectangle hit this node (the raycaster ignores it when false).
    bool raycastTarget = true;

    /// Emits this graphic's commands for the rectangle `rect` (canvas units) placed by `space`.
    virtual void Fill(DrawList& list, const CanvasSpace& space, const Rect& rect) const = 0;

  protected:
    Graphic();
    /// One quad over `rect` (canvas units) with a picture area, or solid when `texture` is null.
    static void EmitQuad(DrawList& list, const CanvasSpace& space, const Rect& rect, Rect uv,
                         const class Texture* texture, Color tint);

    Color color = Color::White();
};

}  // namespace ss
