/*
 * Holds the shared colour setter, which marks the scene changed, and the helper that turns a
 * canvas rectangle into one draw command.
 */
#include "platform/canvas/Graphic.h"

#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"

namespace ss {

Graphic::Graphic() = default;

void Graphic::SetColor(Color value) {
    color = value;
    Engine::MarkSceneChanged();
}

void Graphic::EmitQuad(DrawList& list, const CanvasSpace& space, const Rect& rect, Rect uv,
                       const Texture* texture, Color tint) {
    DrawCommand cmd;
    cmd.kind = texture ? DrawCommand::Kind::Textured : DrawCommand::Kind::Solid;
    if (texture) cmd.texture = Handle<Texture>(const_cast<Texture*>(texture));
    cmd.uv = uv;
    // Corners run clockwise on screen from the top left; canvas y points up, so YMax is the top
    // edge.
    cmd.corners = {space.ToScreen({rect.x, rect.YMax()}), space.ToScreen({rect.XMax(), rect.YMax()}),
                   space.ToScreen({rect.XMax(), rect.y}), space.ToScreen({rect.x, rect.y})};
    cmd.color = tint;
    list.Add(std::move(cmd));
}

}  // namespace ss
