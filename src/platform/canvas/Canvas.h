#pragma once
// The root of the engine's own rectangle-laid widgets. A canvas covers the screen; its node's position
// (mapped by the widget root above it) shifts it, so a page that slides carries its canvas along. The
// nodes below it are laid out by their CanvasRect from their parent's rectangle (a node without one
// takes its parent's), and their graphics are drawn in scene order after every widget root, canvases
// by `sortingOrder`. The same walk answers which graphic lies under a screen pixel.
//
// Units: canvas units; with a reference resolution the canvas keeps that resolution's scale (the design
// fits inside the screen, like the widget roots' Fit), else one unit is one screen pixel.

#include <vector>

#include "platform/canvas/CanvasSpace.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ss {

class DrawList;
class Graphic;
class Node;

class Canvas : public Component {
    SS_COMPONENT(Canvas)
    Canvas();

    /// Higher orders draw above lower ones and take pointers first.
    int sortingOrder = 0;
    /// Design size in canvas units; (0, 0) for one unit per pixel.
    Vec2 referenceResolution{0, 0};

    /// Where the canvas lies on the screen now.
    CanvasSpace Space() const;
    /// Lays out every rectangle below the canvas (the draw and the raycast do it themselves).
    void Layout();
    /// Appends the commands of this canvas's graphics.
    void BuildDrawList(DrawList& list);
    /// The topmost graphic that catches pointers under the screen pixel, or nullptr.
    Graphic* Raycast(Vec2 screenPixel);

    /// Appends every enabled canvas's commands, lowest `sortingOrder` first.
    static void BuildSceneDrawList(DrawList& list);
    /// Enabled canvases, highest `sortingOrder` first.
    static std::vector<Canvas*> EnabledCanvases();
    /// The canvas `node` lies on, or nullptr.
    static Canvas* Of(const Node& node);
    /// The centre of the node's laid-out rectangle in screen pixels (automation taps).
    static Vec2 ScreenCenterOf(const Node& node);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Item {
        Graphic* graphic = nullptr;
        Rect rect;
    };
    void Walk(Node& node, const Rect& parent);

    std::vector<Item> items;
};

}  // namespace ss
