#pragma once
// The 2D root of a widget scene: maps its units to the screen and turns its panels and widgets into the
// frame's draw commands.
//
// Conventions: world units of the widget scene are pixels of the design screen (for PixelPerfect: of the
// real screen); the origin is the centre of the screen and y points up. Screen pixels have their origin
// at the top left and y down. The root node's own transform is part of the world (keep it at identity).
// Nodes whose world z lies outside +-kDepthRange are neither drawn nor touched (a way to hide a subtree
// without deactivating it).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/widgets/Widget.h"

namespace ss {

class DrawList;
class Node;
class Panel;

class WidgetRoot : public Component {
    SS_COMPONENT(WidgetRoot)
    WidgetRoot();

    enum class Scaling {
        PixelPerfect,  // one unit is one screen pixel
        FixedHeight,   // `designHeight` units span the screen height
        Fit,           // the design size fits inside the screen
    };
    Scaling scaling = Scaling::FixedHeight;
    float designHeight = 769;
    float designWidth = 1024;

    /// Screen pixels per world unit.
    float PixelsPerUnit() const;
    /// The screen's size in world units.
    Vec2 ScreenSizeInUnits() const;
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screenPixel) const;

    /// Appends this root's commands, panels by depth and widgets by depth inside each. Inactive nodes and
    /// disabled components are skipped. Reuses its scratch storage: no allocation per widget.
    void BuildDrawList(DrawList& list);
    /// Clears `list` and fills it from every enabled root of the scene (what renderers call each frame).
    static void BuildSceneDrawList(DrawList& list);

    /// The root above `node`, else the first enabled root, else nullptr.
    static WidgetRoot* Of(const Node& node);
    static WidgetRoot* First();
    static std::vector<WidgetRoot*> EnabledRoots();

    static constexpr float kDepthRange = 10000;

    /// The placement from world units to screen pixels.
    WidgetAffine ScreenBase() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct PanelEntry {
        Panel* panel = nullptr;
        int depth = 0;
        int order = 0;
        float alpha = 1;
        bool clipped = false;
        Rect clip;
    };
    struct Item {
        Widget* widget = nullptr;
        int panelEntry = 0;
        int order = 0;
        WidgetAffine affine;
    };
    void Walk(Node& node, const WidgetAffine& parent, int panelEntry);

    std::vector<PanelEntry> panels;
    std::vector<Item> items;
    std::vector<int> panelRank;
    std::vector<int> itemOrder;
    std::vector<int> panelOrder;
    float walkPpu = 1;
};

}  // namespace ss
