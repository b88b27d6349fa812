/*
 * Supplies the gallery's pages with texts, boxes and buttons made on child nodes from WidgetKit.
 * The calls are layered: Paragraph goes through TextAt and that through Text, while Button adds
 * its click component to what ButtonFace makes. A change to Text therefore reaches paragraphs and
 * button captions too.
 */
#include "gallery/GalleryKit.h"

#include <cstdio>

#include "platform/core/Node.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SpriteWidget.h"
#include "shell/UIButtonSimple.h"
#include "ui/UiArt.h"

namespace ss {

Label& GalleryKit::Text(Node& node, const std::string& text, int size, Color colour, int depth) {
    return WidgetKit::CentredText(node, text, size, colour, depth);
}

Label& GalleryKit::TextAt(Node& parent, const std::string& name, const std::string& text, Vec2 at, int size,
                          Color colour) {
    return Text(WidgetKit::Child(parent, name, at), text, size, colour);
}

Label& GalleryKit::Paragraph(Node& parent, const std::string& name, const std::string& text, Vec2 at,
                             float width, int size) {
    // The label starts empty and gets its text last, once font, width and overflow are set. With
    // the pivot at the top, the height that grows with the text extends downwards.
    Label& l = TextAt(parent, name, "", at, size);
    l.SetFont(WidgetKit::RegularFont);
    l.SetPivot(Pivot::Top);
    l.SetOverflow(Label::Overflow::ResizeHeight);
    l.SetWidth(width);
    l.SetText(text);
    return l;
}

Node& GalleryKit::ButtonFace(Node& parent, const std::string& name, const std::string& caption, Vec2 at,
                             Vec2 size, Color tint) {
    Node& node = WidgetKit::Child(parent, name, at);
    SpriteWidget& face = WidgetKit::Sprite(node, UiArt::UiAtlas(), "dialog", 3);
    // Slicing is asked for just when the atlas was found; without it the face still gets its size
    // and tint, and the button its collider.
    if (face.GetAtlas()) face.SetType(SpriteWidget::Type::Sliced);
    face.SetSize(size);
    face.SetColor(tint);
    BoxCollider& box = node.AddComponent<BoxCollider>();
    // Comes after SetSize, as the box takes the widget's size at this moment; the flag on the next
    // line is for later size changes.
    box.ResizeToWidget();
    box.autoResizeToWidget = true;
    Node& label = node.CreateChild("Caption");
    // The font size follows the height and is cut to a whole number: a height of 76 gives 27.36,
    // so 27.
    Label& text = Text(label, caption, static_cast<int>(size.y * 0.36f));
    text.SetOverflow(Label::Overflow::ShrinkContent);
    // Leaves 12 units free at each side and 8 above and below, so a 300 by 76 button gives its
    // caption 276 by 60; a longer caption shrinks to fit.
    text.SetSize({size.x - 24, size.y - 16});
    return node;
}

UIButtonSimple& GalleryKit::Button(Node& parent, const std::string& name, const std::string& caption, Vec2 at,
                                   Vec2 size, Color tint) {
    return ButtonFace(parent, name, caption, at, size, tint).AddComponent<UIButtonSimple>();
}

void GalleryKit::Show(const Handle<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string GalleryKit::Format(const char* format, double value) {
    // Holds 63 characters and the terminator; snprintf cuts longer results. `format` must take
    // exactly one double, as in "%.1f", since an integer conversion would be undefined behaviour.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A plain Widget drawn solid, so it needs no atlas; it gets no collider, unlike a button's face.
Widget& GalleryKit::Box(Node& parent, const std::string& name, Vec2 at, Vec2 size, Color colour, int depth) {
    Widget& w = WidgetKit::Child(parent, name, at).AddComponent<Widget>();
    w.SetDrawSolid(true);
    w.SetSize(size);
    w.SetColor(colour);
    w.SetDepth(depth);
    return w;
}

}  // namespace ss
