#pragma once
// The ears of the scene. While no listener is enabled and active, everything plays on but nothing is
// heard. The global volume scales every source; the global pause holds every source where it stands
// (positions and delays included) and silences it, without changing whether it counts as playing.

#include "platform/core/Component.h"

namespace ss {

class AudioListener : public Component {
    SS_COMPONENT(AudioListener)
    AudioListener();
    ~AudioListener() override;

    /// Master volume, 0 to 1.
    static float Volume();
    static void SetVolume(float volume);
    static bool Paused();
    static void SetPause(bool paused);
    /// Whether an enabled listener is active in the scene.
    static bool Hears();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool counted = false;  // this listener is among the enabled ones
};

}  // namespace ss
