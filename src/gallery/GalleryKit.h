#pragma once
// Small builders the gallery's pages share: captions, flat buttons and plain boxes in the game's
// palette. Positions and sizes are design units (1024 x 769 around the screen's centre, y up).

#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "ui/WidgetKit.h"

namespace ss {

class Label;
class Node;
class UIButtonSimple;
class Widget;

class GalleryKit {
  public:
    static constexpr Color Ink() { return WidgetKit::Ink; }
    static constexpr Color Sky() { return WidgetKit::Sky; }
    static constexpr Color Green() { return Color::Hex(0x4CC36B); }
    static constexpr Color Yellow() { return Color::Hex(0xFFD43B); }
    static constexpr Color Red() { return Color::Hex(0xFF5964); }
    static constexpr Color Cream() { return WidgetKit::Cream; }

    /// A centred Andika Bold label on `node`, drawn at `depth`.
    static Label& Text(Node& node, const std::string& text, int size, Color colour = Ink(), int depth = 5);
    /// A child node `name` at `at` holding a centred label.
    static Label& TextAt(Node& parent, const std::string& name, const std::string& text, Vec2 at, int size,
                         Color colour = Ink());
    /// A wrapped label `width` units wide, its top edge at `at.y`.
    static Label& Paragraph(Node& parent, const std::string& name, const std::string& text, Vec2 at,
                            float width, int size);
    /// A node `name` at `at` with a tinted panel-shaped face `size` units large, `caption` on it and a
    /// collider box; add the button component that should act on it.
    static Node& ButtonFace(Node& parent, const std::string& name, const std::string& caption, Vec2 at,
                            Vec2 size, Color tint = Color::White());
    /// A tinted panel-shaped button `size` units large with `caption` on it; tapping it raises Click.
    static UIButtonSimple& Button(Node& parent, const std::string& name, const std::string& caption, Vec2 at,
                                  Vec2 size, Color tint = Color::White());
    /// Sets the label's text when the label still exists.
    static void Show(const Handle<Label>& label, const std::string& text);
    /// A number through a printf format, e.g. Format("%.1f", 2.5).
    static std::string Format(const char* format, double value);
    /// A solid rectangle (no art), e.g. a track or a marker.
    static Widget& Box(Node& parent, const std::string& name, Vec2 at, Vec2 size, Color colour,
                       int depth = 2);
};

}  // namespace ss
