#pragma once
// The process-wide audio output and the registry of audio sources.
//
// Hosts open the output once at start-up (the SDL host prefers the SDL device, the headless host asks
// for the null one) and close it before SDL shuts down. Without an Open the null device is used.
//
// Clocks: audio runs in unscaled time. A time scale of 0 does not hold sound; the global listener pause
// and the application's pause do.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace ss {

class AudioSource;

class Audio {
  public:
    /// Opens the SDL device when `preferSdl` and it opens; otherwise the null device, with one warning
    /// when the SDL device failed. Replaces an open device: sources that were playing carry on from where
    /// they stood on the new one (their one-shot sounds end).
    static AudioDevice& Open(bool preferSdl);
    /// Makes `device` the output (a host's own device, or a test's), replacing an open one like Open.
    static AudioDevice& Use(std::unique_ptr<AudioDevice> device);
    /// Closes the device; the next use opens the null device.
    static void Close();
    /// The open device (the null device when none was opened).
    static AudioDevice& Device();
    /// Changes whenever the device is replaced or closed: voices started before belong to a device that
    /// is gone.
    static std::uint64_t DeviceGeneration();

    /// Every audio source that exists, in order of creation.
    static const std::vector<AudioSource*>& Sources();

  private:
    friend class AudioSource;
    static void Register(AudioSource& source);
    static void Unregister(AudioSource& source);
};

}  // namespace ss
