/*
 * Registers the reflection entries of the listener and source components together.
 */
#include "platform/audio/AudioReflection.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace ss {

void RegisterAudioReflection() {
    AudioListener::RegisterType();
    AudioSource::RegisterType();
}

}  // namespace ss
