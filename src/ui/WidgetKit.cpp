/*
 * Builds child nodes and puts configured labels and sprites on them. The references returned
 * belong to components on the given node, so callers can go on adjusting them.
 */
#include "ui/WidgetKit.h"

#include "platform/core/Node.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {

Node& WidgetKit::Child(Node& parent, const std::string& name, Vec2 at) {
    Node& node = parent.CreateChild(name);
    node.GetTransform().SetLocalPosition({at.x, at.y, 0});
    return node;
}

Label& WidgetKit::CentredText(Node& node, const std::string& text, int size, Color colour, int depth,
                              const char* font) {
    Label& l = node.AddComponent<Label>();
    l.SetFont(font);
    l.SetFontSize(size);
    l.SetColor(colour);
    l.SetAlignment(Label::Alignment::Center);
    l.SetText(text);
    l.SetDepth(depth);
    return l;
}

SpriteWidget& WidgetKit::Sprite(Node& node, Atlas* atlas, const std::string& sprite, int depth) {
    SpriteWidget& s = node.AddComponent<SpriteWidget>();
    s.SetAtlas(atlas);
    if (s.GetAtlas()) {
        // The name has to come before MakePixelPerfect, which takes the size from the chosen
        // sprite. Both are skipped without an atlas, but the depth is still set.
        s.SetSpriteName(sprite);
        s.MakePixelPerfect();
    }
    s.SetDepth(depth);
    return s;
}

}  // namespace ss
