/*
 * Passes each choice to and from the preferences store under its key, with the volume forced into
 * range on the way in and out.
 */
#include "game/ParentsOptions.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "tasks/ChildProfiles.h"

namespace ss {
namespace {

float Unit(float v) {
    return std::isnan(v) ? 1.0f : std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

ParentsOptions& ParentsOptions::Instance() {
    static ParentsOptions instance;
    return instance;
}

float ParentsOptions::SoundVolume() const {
    return Unit(GetValueOrDefaultAs<float>(ChildProfiles::Scoped(SoundVolumeName), 1.0f));
}
void ParentsOptions::SetSoundVolume(float value) {
    Save(ChildProfiles::Scoped(SoundVolumeName), Unit(value));
}

bool ParentsOptions::SpokenTasks() const {
    return GetValueOrDefaultAs<bool>(ChildProfiles::Scoped(SpokenTasksName), true);
}
void ParentsOptions::SetSpokenTasks(bool value) {
    Save(ChildProfiles::Scoped(SpokenTasksName), value);
}

std::string ParentsOptions::Language() const {
    return GetValueOrDefaultAs<std::string>(LanguageName, "");
}
void ParentsOptions::SetLanguage(const std::string& value) {
    Save(LanguageName, value);
}

// Saving a volume does not change what is heard; a caller follows SetSoundVolume with this.
void ParentsOptions::ApplySoundVolume() const {
    AudioListener::SetVolume(SoundVolume());
}

}  // namespace ss
