#pragma once
// A two-state sprite button: each tap swaps the sprite between its on and off pictures.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/widgets/ITouchHandler.h"

namespace ss {

class SpriteWidget;

class ToogleButton : public Component, public ITouchHandler {
    SS_COMPONENT(ToogleButton)
    ToogleButton();

    // Set when the scene is built.
    Handle<SpriteWidget> sprite;
    std::string spriteNameOn = "4";
    std::string spriteNameOff = "5";

    void OnClick() override;
};

}  // namespace ss
