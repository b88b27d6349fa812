/*
 * Plays sounds by name through AudioSource components that it adds to a root node and remembers in
 * NameSoundMap. The play methods look a name up there and fall back on LoadSound, which loads the
 * clip, has CacheAudioClip make and map a source, and tunes it. The source is then started at once
 * or after a delay, and muting is checked at that point. A sound line is a list of names scheduled
 * ahead with growing delays; `_soundLines` remembers it until it is stopped or all sounds are.
 */
#include "ui/MediaPlayerBase.h"

#include <algorithm>

#include "effects/NodeExtendetMethods.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "resources/ResourcesLoaderBase.h"

namespace ss {

MediaPlayerBase::MediaPlayerBase(Node& root, std::string soundsPath)
    : _root(root), _soundsPath(std::move(soundsPath)) {}

MediaPlayerBase::~MediaPlayerBase() {
    Clear();
}

void MediaPlayerBase::IsMuted(bool muted) {
    // This also forgets the lines, so a line cut off by muting does not go on after unmuting.
    if (muted) StopAllSounds();
    _isMuted = muted;
}

AudioSource* MediaPlayerBase::LoadSound(const std::string& name) {
    if (auto it = NameSoundMap.find(name); it != NameSoundMap.end() && it->second && it->second->Clip())
        return it->second.Get();
    AudioClip* clip = LoadAudioClip(_soundsPath + name);
    AudioSource* source = CacheAudioClip(clip, name);
    if (source) TuneAudioSource(*source, 1, false, false, 0);
    return source;
}

AudioSource* MediaPlayerBase::LoadSound(AudioClip& clip) {
    if (auto it = NameSoundMap.find(clip.Name());
        it != NameSoundMap.end() && it->second && it->second->Clip())
        return it->second.Get();
    AudioSource* source = CacheAudioClip(&clip, clip.Name());
    if (source) TuneAudioSource(*source, 1, false, false, 0);
    return source;
}

AudioClip* MediaPlayerBase::LoadAudioClip(const std::string& path) {
    if (ResourcesLoaderBase* loader = ResourcesLoaderBase::Shared()) return loader->Load<AudioClip>(path);
    return Resources::Load<AudioClip>(path);
}

AudioSource* MediaPlayerBase::CacheAudioClip(AudioClip* clip, const std::string& name) {
    Node* root = _root.Get();
    if (!root) return nullptr;
    AudioSource& source = root->AddComponent<AudioSource>();
    if (clip) source.SetClip(Handle<AudioClip>(*clip));
    // A null clip still gets a source and an entry, so later plays find the name mapped. Without a
    // name, the clip's own is the key.
    const std::string key = !name.empty() ? name : clip ? clip->Name() : std::string();
    NameSoundMap[key] = Handle<AudioSource>(source);
    return &source;
}

void MediaPlayerBase::TuneAudioSource(AudioSource& source, float volume, bool playOnAwake, bool isLooped,
                                      float /*panLevel: every source plays in plain stereo*/) {
    source.SetVolume(volume);
    source.SetPlayOnAwake(playOnAwake);
    source.SetLoop(isLooped);
}

void MediaPlayerBase::StopSound(const std::string& name) {
    if (auto it = NameSoundMap.find(name); it != NameSoundMap.end() && it->second) it->second->Stop();
}

void MediaPlayerBase::StopSound(const AudioClip& clip) {
    StopSound(clip.Name());
}

void MediaPlayerBase::PlaySound(AudioClip& clip, bool isStopAllSounds, bool isLooped) {
    // Clips are told apart by name only: when the name is already mapped, the mapped source plays,
    // whichever clip it holds.
    if (!NameSoundMap.contains(clip.Name())) LoadSound(clip);
    PlaySound(clip.Name(), isStopAllSounds, isLooped);
}

void MediaPlayerBase::PlaySound(const std::string& name, bool isStopAllSounds, bool isLooped) {
    if (!NameSoundMap.contains(name)) LoadSound(name);
    auto it = NameSoundMap.find(name);
    if (it == NameSoundMap.end() || !it->second) return;
    const Handle<AudioSource> source = it->second;
    if (isStopAllSounds) StopAllSounds();
    source->SetLoop(isLooped);
    PlaySound(source.Get());
}

void MediaPlayerBase::PlaySound(AudioSource* source) {
    if (!source) return;
    source->Stop();  // rewinds
    InnerPlay(*source);
}

void MediaPlayerBase::InnerPlay(AudioSource& source) {
    // Asks the virtual getter, not the flag, so an override of IsMuted() decides here too.
    if (!IsMuted()) source.Play();
}

void MediaPlayerBase::DeferredSoundPlay(AudioSource* source, TimeSpan delay, bool isStopAllSounds) {
    if (!source) return;
    // Kept as a handle so that it can be tested again after the stop. While muted nothing is
    // scheduled, so unmuting during the delay does not bring the sound.
    const Handle<AudioSource> kept(*source);
    if (isStopAllSounds) StopAllSounds();
    if (!IsMuted() && kept) kept->PlayDelayed(delay.count());
}

void MediaPlayerBase::DeferredSoundPlay(const std::string& name, TimeSpan delay, bool isStopAllSounds) {
    AudioSource* source = nullptr;
    if (auto it = NameSoundMap.find(name); it != NameSoundMap.end()) source = it->second.Get();
    if (!source) source = LoadSound(name);
    DeferredSoundPlay(source, delay, isStopAllSounds);
}

MediaPlayerBase::SoundLine MediaPlayerBase::PlaySoundsLine(const std::vector<std::string>& sounds) {
    return PlaySoundsLine(TimeSpan(0), OffsetTime, sounds);
}

MediaPlayerBase::SoundLine MediaPlayerBase::PlaySoundsLine(TimeSpan startTimeOffset,
                                                           const std::vector<std::string>& sounds) {
    return PlaySoundsLine(startTimeOffset, OffsetTime, sounds);
}

MediaPlayerBase::SoundLine MediaPlayerBase::PlaySoundsLine(TimeSpan startTimeOffset, TimeSpan offset,
                                                           const std::vector<std::string>& sounds) {
    auto line = std::make_shared<const std::vector<std::string>>(sounds);
    _soundLines.push_back(line);
    // All starts are scheduled now, from the clip lengths. With a start of 0, a gap of 0.5 s and
    // sounds of 1 s and 2 s, these begin at 0 and 1.5 s, and a third at 4 s. A sound without a
    // clip counts as 0 s, so only the gap is added.
    float t = startTimeOffset.count();
    for (const std::string& name : sounds) {
        AudioSource* source = nullptr;
        if (auto it = NameSoundMap.find(name); it != NameSoundMap.end()) source = it->second.Get();
        if (!source) source = LoadSound(name);
        // False, because stopping all sounds would also stop the sources scheduled so far and
        // clear `_soundLines`, this line included.
        DeferredSoundPlay(source, TimeSpan(t), false);
        t += GetSoundDuration(name).count() + offset.count();
    }
    return line;
}

void MediaPlayerBase::StopSoundsLine(const SoundLine& line) {
    // Lines are matched by pointer, so another list with the same names is not found and nothing
    // stops.
    auto it = std::find(_soundLines.begin(), _soundLines.end(), line);
    if (it == _soundLines.end()) return;
    for (const std::string& name : *line) StopSound(name);
    _soundLines.erase(std::find(_soundLines.begin(), _soundLines.end(), line));
}

MediaPlayerBase::TimeSpan MediaPlayerBase::GetSoundDuration(const std::string& name) {
    // Asking for a length loads the sound when its name is not mapped yet.
    if (!NameSoundMap.contains(name)) LoadSound(name);
    auto it = NameSoundMap.find(name);
    if (it == NameSoundMap.end() || !it->second) return TimeSpan(0);
    return GetSoundDuration(*it->second);
}

MediaPlayerBase::TimeSpan MediaPlayerBase::GetSoundDuration(const AudioSource& source) const {
    const Handle<AudioClip> clip = source.Clip();
    return TimeSpan(clip ? clip->Length() : 0.0f);
}

void MediaPlayerBase::StopAllSounds() {
    for (auto& [name, source] : NameSoundMap)
        if (source) source->Stop();
    _soundLines.clear();
}

void MediaPlayerBase::Clear() {
    for (auto& [name, source] : NameSoundMap)
        if (source) NodeExtendetMethods::Destroy(source.Get());
    _soundLines.clear();
    NameSoundMap.clear();
    // Comes last, after the sources are destroyed and the map has dropped its handles, so that
    // these no longer count as users of the clips.
    Resources::UnloadUnusedAssets();
}

}  // namespace ss
