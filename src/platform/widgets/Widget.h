#pragma once
// Base of everything the widget root draws: a rectangle of width x height local units around the node,
// placed by its pivot, with depth (draw order inside its panel), colour and alpha.
//
// Units: local units of the node (the widget root maps them to screen pixels); y up.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ss {

class DrawList;
class Panel;

/// The nine pivot positions of a widget's rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Pivot as a fraction of the rectangle from its bottom-left corner (Center: 0.5, 0.5).
Vec2 PivotOffset(Pivot pivot);

/// A placement from local units to screen pixels (only x, y used), kept while walking the scene.
struct WidgetAffine {
    Vec3 cx{1, 0, 0}, cy{0, 1, 0}, cz{0, 0, 1}, t{};
    Vec3 Apply(Vec3 v) const { return cx * v.x + cy * v.y + cz * v.z + t; }
    Vec3 ApplyVector(Vec3 v) const { return cx * v.x + cy * v.y + cz * v.z; }
    /// This placement followed by a child's local transform.
    WidgetAffine Then(Vec3 position, Quat rotation, Vec3 scale) const;
};

/// What a widget needs to emit its commands: where its local units land on the screen.
struct WidgetDrawContext {
    WidgetAffine toScreen;  // local units -> screen pixels (y down)
    float alpha = 1;        // panel alpha chain
    bool clipped = false;
    Rect clip;
    float pixelsPerUnit = 1;  // screen pixels per local unit along y (font sizes)
};

class Widget : public Component {
    SS_COMPONENT(Widget)
    Widget();

    float Width() const { return width; }
    float Height() const { return height; }
    Vec2 Size() const { return {width, height}; }
    virtual void SetWidth(float w);
    virtual void SetHeight(float h);
    void SetSize(Vec2 size) {
        SetWidth(size.x);
        SetHeight(size.y);
    }
    int Depth() const { return depth; }
    void SetDepth(int value);
    Color GetColor() const { return color; }
    void SetColor(Color c);
    /// Multiplies the colour's alpha.
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    Pivot GetPivot() const { return pivot; }
    void SetPivot(Pivot value);

    /// The rectangle in local units (x, y its bottom-left corner).
    Rect LocalRect() const;
    /// World corners: bottom-left, top-left, top-right, bottom-right (world = scene units, y up).
    std::array<Vec3, 4> WorldCorners() const;
    /// The nearest panel on this node or above it, or nullptr.
    Panel* GetPanel() const;
    /// Asks for a redraw (every setter does it).
    void MarkAsChanged();

    /// Emits this widget's commands. The root calls it during its walk.
    virtual void Fill(DrawList& list, const WidgetDrawContext& context);

  protected:
    /// Helper for subclasses: one quad of `local` rect with the given uv and texture (null: solid colour).
    void EmitQuad(DrawList& list, const WidgetDrawContext& context, Rect local, Rect uv,
                  const class Texture* texture, Color tint) const;
    Color FinalColor(const WidgetDrawContext& context) const;

    float width = 100;
    float height = 100;
    int depth = 0;
    Color color = Color::White();
    float alpha = 1;
    Pivot pivot = Pivot::Center;
    /// Solid widgets (a plain Widget) draw a coloured rectangle only when this is set.
    bool drawSolid = false;

  public:
    void SetDrawSolid(bool value) {
        drawSolid = value;
        MarkAsChanged();
    }
};

/// Registers the widget toolkit's types with the reflection registry (the widgets folder's part of
/// `RegisterReflectedTypes`).
void RegisterWidgetReflection();

}  // namespace ss
