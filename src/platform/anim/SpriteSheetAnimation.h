#pragma once
// Plays frames of sprites at `fps` on the sprite widget or sprite renderer of its node, from the first
// frame each time it is enabled; without `loop` it stays on the last frame. Enable and disable it to
// play and stop.

#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class SpriteSheetAnimation : public Component {
    SS_COMPONENT(SpriteSheetAnimation)
    SpriteSheetAnimation();

    std::vector<Handle<Sprite>> frames;
    float fps = 12;
    bool loop = true;

    int CurrentFrame() const { return frame; }
    bool Finished() const { return !loop && frame >= static_cast<int>(frames.size()) - 1; }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void Show(int index);
    int frame = 0;
    double elapsed = 0;
};

}  // namespace ss
