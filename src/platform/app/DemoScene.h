#pragma once
// The scene the executable starts with, and the two places where hosts and automation meet the toolkit
// that draws it: where the frame's draw commands come from, and where a node is touched.

#include <optional>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace ss {

class Engine;
class Node;

/// Builds the start scene under a root node "Demo", laid out for the current Screen size.
void BuildStartScene(Engine& engine);
/// The draw commands of the scene's last rendered frame (nullptr when nothing draws).
const DrawList* StartSceneFrame(const Engine& engine);
/// The screen point (pixels, origin top left) where automation touches `node`.
std::optional<Vec2> StartScenePoint(const Node& node);

}  // namespace ss
