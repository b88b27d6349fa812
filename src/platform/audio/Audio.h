#pragma once
// The process-wide audio output and the registry of audio sources.
//
// Hosts open the output once at start-up (the SDL host prefers the SDL device, the headless host asks
// for the null one) and close it before SDL shuts down. Without an Open the null device is used.
//
// A window opens the SDL device in the background: finding a sound server or card can take a tenth of a
// second, which the first screen need not wait for. The null device plays until then, and the host's
// frame switches over once the device is ready; sources carry on on it as they do after any switch.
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
    /// Uses the null device now and opens the SDL device on a worker thread; `FinishOpening` makes it the
    /// output once it is ready (or logs why there is none). Replaces an open device like Open.
    static void OpenInBackground();
    /// Switches to the device being opened in the background when it is ready, or at once when `wait`.
    /// True when the open finished with this call (with a device or without); false while it is still
    /// running or when none was started.
    static bool FinishOpening(bool wait = false);
    /// True while a background open is running.
    static bool Opening();
    /// Makes `device` the output (a host's own device, or a test's), replacing an open one like Open; a
    /// device still being opened in the background is waited for and closed.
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
