#pragma once
// A button that swaps its picture between a normal and a pressed sprite.

#include <string>

#include "platform/core/Component.h"

namespace ss {

class UIImageButtonSimpleBase : public Component {
    SS_COMPONENT(UIImageButtonSimpleBase)

    std::string NormalSpriteName;
    std::string PressedSpriteName;
    /// Resize the sprite widget to the sprite's own size after each swap.
    bool SetSourceSize = false;

    virtual void OnPress(bool /*pressed*/) {}
};

}  // namespace ss
