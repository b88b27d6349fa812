#pragma once
// A progress-bar star: the empty star ("unmarkedStar", or "unmarkedStar_last" for the goal) or the
// filled one; a newly reached star zooms in and out ("ZoomInOutAnimation") and plays its sound.

#include <string>

#include "platform/core/Handle.h"
#include "ui/ProgressItemBase.h"

namespace ss {

class AudioSource;
class SpriteWidget;

class ProgressStar : public ProgressItemBase {
    SS_COMPONENT(ProgressStar)

    Handle<SpriteWidget> Background;
    Handle<SpriteWidget> Foreground;

    void SetFill() override;
    void AnimateFill() override;
    void SetEmpty() override;
    int GetWidth() const override;
    int GetHeight() const override;

    /// The animation state last played ("" before any), and how often a fill was animated.
    const std::string& LastAnimationState() const { return lastState; }
    int AnimatedFills() const { return animatedFills; }

    static constexpr const char* ZoomInOutAnimation = "ZoomInOutAnimation";

  protected:
    void Awake() override;

  private:
    void PlayState(const std::string& state);
    Handle<AudioSource> sound;
    std::string lastState;
    int animatedFills = 0;
};

}  // namespace ss
