#pragma once
// Restores a sprite's colour when the application regains focus (the gate greys it before a visit to
// the store).

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class SpriteWidget;

class OnAppFocus : public Component {
    SS_COMPONENT(OnAppFocus)
    OnAppFocus();

    /// Set when the scene is built.
    Handle<SpriteWidget> sprite;

  protected:
    void OnApplicationFocus(bool focused) override;
};

}  // namespace ss
