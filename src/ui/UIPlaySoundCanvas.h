/*
 * Translates the click, press and hover callbacks into trigger values and passes them to PlayOn,
 * which ignores those other than the chosen one.
 */
#pragma once
// Plays one sound on one chosen pointer event of its node (press by default).

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/widgets/ITouchHandler.h"

namespace ss {

class AudioSource;

class UIPlaySoundCanvas : public Component, public ITouchHandler {
    SS_COMPONENT(UIPlaySoundCanvas)

    enum class Trigger : std::int32_t {
        OnClick = 0,
        OnMouseOver = 1,
        OnMouseOut = 2,
        OnPress = 3,
        OnRelease = 4
    };

    Handle<AudioSource> AudioSourceClick;
    Trigger trigger = Trigger::OnPress;

    void OnClick() override { PlayOn(Trigger::OnClick); }
    // One callback reports both ends of a press, so the flag decides between OnPress and
    // OnRelease.
    void OnPress(bool pressed) override { PlayOn(pressed ? Trigger::OnPress : Trigger::OnRelease); }
    void OnHover(bool over) override { PlayOn(over ? Trigger::OnMouseOver : Trigger::OnMouseOut); }

  private:
    void PlayOn(Trigger event);
};

}  // namespace ss
