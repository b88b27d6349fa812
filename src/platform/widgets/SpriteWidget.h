#pragma once
// A widget showing one sprite of an atlas, whole (simple) or nine-sliced to its size.

#include <string>

#include "platform/core/Handle.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Widget.h"

namespace ss {

class SpriteWidget : public Widget {
    SS_COMPONENT(SpriteWidget)
    enum class Type { Simple, Sliced };

    Atlas* GetAtlas() const { return atlas.Get(); }
    void SetAtlas(Atlas* value);
    const std::string& SpriteName() const { return spriteName; }
    /// Shows the sprite of that name (logged when the atlas has none; the widget then draws nothing).
    void SetSpriteName(const std::string& name);
    Sprite* GetSprite() const;
    Type GetType() const { return type; }
    void SetType(Type value);
    /// Width and height become the sprite's pixel size.
    void MakePixelPerfect();

    void Fill(DrawList& list, const WidgetDrawContext& context) override;

  private:
    Handle<Atlas> atlas;
    std::string spriteName;
    Type type = Type::Simple;
};

}  // namespace ss
