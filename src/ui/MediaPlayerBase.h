#pragma once
// A small sound player: loads clips by name from a sounds folder, keeps one sound source per name on a
// root node, plays, stops, loops and delays them, plays lines of sounds one after another with a gap,
// and can be muted as a whole. Delays are seconds of unscaled time (the audio clock).
//
// Lifetime: the sources live on the root node until Clear(); the player's destructor runs Clear().

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace ss {

class AudioClip;
class AudioSource;
class Node;

class MediaPlayerBase {
  public:
    using TimeSpan = std::chrono::duration<float>;
    using SoundLine = std::shared_ptr<const std::vector<std::string>>;

    /// `soundsPath` is joined directly (no separator added) before every name, e.g. "Sounds/".
    MediaPlayerBase(Node& root, std::string soundsPath);
    virtual ~MediaPlayerBase();
    MediaPlayerBase(const MediaPlayerBase&) = delete;
    MediaPlayerBase& operator=(const MediaPlayerBase&) = delete;

    std::map<std::string, Handle<AudioSource>> NameSoundMap;
    /// Gap between the sounds of a line.
    TimeSpan OffsetTime = std::chrono::milliseconds(500);

    virtual bool IsMuted() const { return _isMuted; }
    /// Muting stops every sound first; unmuting starts nothing.
    virtual void IsMuted(bool muted);
    /// The source of `name`, loading its clip from the sounds folder on first use (a missing clip gives a
    /// source without one: playing it is silent).
    virtual AudioSource* LoadSound(const std::string& name);
    virtual AudioSource* LoadSound(AudioClip& clip);
    virtual AudioClip* LoadAudioClip(const std::string& path);
    /// A new source on the root node for `clip`, mapped under `name` (the clip's name when empty).
    virtual AudioSource* CacheAudioClip(AudioClip* clip, const std::string& name = "");
    virtual void TuneAudioSource(AudioSource& source, float volume = 1.0f, bool playOnAwake = false,
                                 bool isLooped = false, float panLevel = 0.0f);
    virtual void StopSound(const std::string& name);
    virtual void StopSound(const AudioClip& clip);
    virtual void PlaySound(AudioClip& clip, bool isStopAllSounds, bool isLooped);
    virtual void PlaySound(const std::string& name, bool isStopAllSounds, bool isLooped);
    /// Rewinds and plays (unless muted).
    virtual void PlaySound(AudioSource* source);
    virtual void InnerPlay(AudioSource& source);
    /// Starts the source after `delay` (no rewind), unless muted.
    virtual void DeferredSoundPlay(AudioSource* source, TimeSpan delay, bool isStopAllSounds);

    void PlaySound(AudioClip& clip) { PlaySound(clip, true, false); }
    void PlaySound(const std::string& name) { PlaySound(name, true, false); }
    void PlaySound(const std::string& name, bool isStopAllSounds) { PlaySound(name, isStopAllSounds, false); }
    void DeferredSoundPlay(const std::string& name, TimeSpan delay, bool isStopAllSounds = true);
    void DeferredSoundPlay(const std::string& name, int milliseconds, bool isStopAllSounds = true) {
        DeferredSoundPlay(name, std::chrono::milliseconds(milliseconds), isStopAllSounds);
    }

    /// Plays the names one after another: each starts when the one before has ended plus `offset`;
    /// the first after `startTimeOffset`. Returns the line, for StopSoundsLine.
    SoundLine PlaySoundsLine(const std::vector<std::string>& sounds);
    SoundLine PlaySoundsLine(TimeSpan startTimeOffset, const std::vector<std::string>& sounds);
    SoundLine PlaySoundsLine(TimeSpan startTimeOffset, TimeSpan offset,
                             const std::vector<std::string>& sounds);
    /// Stops the sounds of a line that is still kept, and forgets it.
    void StopSoundsLine(const SoundLine& line);
    /// The lines started and not yet stopped (a line that simply finished stays).
    const std::vector<SoundLine>& SoundLines() const { return _soundLines; }

    TimeSpan GetSoundDuration(const std::string& name);
    TimeSpan GetSoundDuration(const AudioSource& source) const;
    /// Stops every mapped source and forgets all lines.
    void StopAllSounds();
    /// Destroys every mapped source, forgets lines and names, and unloads assets nothing uses any more.
    void Clear();

  private:
    Handle<Node> _root;
    bool _isMuted = false;
    std::vector<SoundLine> _soundLines;
    std::string _soundsPath;
};

}  // namespace ss
