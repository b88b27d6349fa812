#pragma once

#include "platform/core/Handle.h"
#include "platform/widgets/ITouchHandler.h"
#include "shell/UIImageButtonSimpleBase.h"

namespace ss {

class Atlas;
class SpriteWidget;

/// The widget-toolkit image button: shows the pressed sprite while a touch holds it down, the normal
/// one otherwise (also after a pause and when disabled, so it never stays drawn as pressed).
class UIImageButtonSimple : public UIImageButtonSimpleBase, public ITouchHandler {
    SS_COMPONENT(UIImageButtonSimple)

    void OnPress(bool pressed) override;

  protected:
    void Start() override;
    void OnDisable() override { OnPress(false); }
    void OnApplicationPause(bool paused) override {
        if (!paused) OnPress(false);
    }

  private:
    void Show(const std::string& spriteName);
    Handle<SpriteWidget> sprite;
    Handle<Atlas> atlas;
};

}  // namespace ss
