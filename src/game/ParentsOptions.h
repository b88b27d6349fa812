#pragma once
// The grown-ups' choices from the parents' page, kept between launches through the preferences store:
// the sound volume and whether tasks are read aloud (each child's own, see ChildProfiles), and the
// language (one for the device).

#include <string>

#include "shell/OptionsProviderBase.h"

namespace ss {

class ParentsOptions : public OptionsProviderBase {
  public:
    /// The one instance. It holds no values itself: every read goes to the current preferences store.
    static ParentsOptions& Instance();

    /// Volume of every sound, 0 to 1 (default 1). Out-of-range values are clamped when saved and read.
    float SoundVolume() const;
    void SetSoundVolume(float value);
    /// Whether a task's phrases are spoken (default true); without them the words still light up in step.
    bool SpokenTasks() const;
    void SetSpokenTasks(bool value);
    /// The language's code a parent chose, e.g. "de"; empty (the default): the device's language.
    /// LanguageSwitch reads and writes it.
    std::string Language() const;
    void SetLanguage(const std::string& value);

    /// Makes the stored volume the volume of every sound (the listener's master volume).
    void ApplySoundVolume() const;

    static constexpr const char* SoundVolumeName = "SoundVolume";
    static constexpr const char* SpokenTasksName = "SpokenTasks";
    static constexpr const char* LanguageName = "Language";
};

}  // namespace ss
