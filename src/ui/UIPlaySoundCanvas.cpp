/*
 * Plays the source, if one is set, when the event matches the trigger and the component is active.
 */
#include "ui/UIPlaySoundCanvas.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace ss {

void UIPlaySoundCanvas::PlayOn(Trigger event) {
    if (event != trigger || !IsActiveAndEnabled()) return;
    if (AudioSource* source = AudioSourceClick.Get()) source->Play();
    Log::Info("Play sound");
}

}  // namespace ss
