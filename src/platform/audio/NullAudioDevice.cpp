/*
 * Moves a voice by one frame, settings first, so a new pause holds immediately.
 */
#include "platform/audio/NullAudioDevice.h"

namespace ss {

std::optional<VoiceState> NullAudioDevice::Sync(VoiceId id, const VoiceParams& params, double frameSeconds) {
    mixer.Set(id, params);
    mixer.Advance(id, frameSeconds);
    return mixer.State(id);
}

}  // namespace ss
