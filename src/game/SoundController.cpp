#include "game/SoundController.h"

#include <string>

#include "effects/ComponentExtensions.h"
#include "game/ParentsOptions.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/reflect/Reflection.h"

namespace ss {
namespace {

void RegisterFields() {
    Reflection::Register<SoundController>("SoundController")
        .Member("delay", &SoundController::delay)
        .Method("RestartSound", [](SoundController& s) { s.RestartSound(); })
        .Method("MuteSound", [](SoundController& s) { s.MuteSound(); })
        .Method("PlayCorrect", [](SoundController& s) { s.PlayCorrect(); })
        .Method("PlayIncorrect", [](SoundController& s) { s.PlayIncorrect(); })
        .Method("StopTask", [](SoundController& s) { s.StopTask(); })
        .Method("StopPlayingProcess", [](SoundController& s) { s.StopPlayingProcess(); })
        .Method("Reset", [](SoundController& s) { s.Reset(); });
}

}  // namespace

SoundController::SoundController() = default;

void SoundController::RegisterType() {
    RegisterFields();
}

void SoundController::Start() {
    // At start rather than at creation: the scene builders set the references after adding the component.
    ComponentExtensions::Check(*this, "listener", listener.Get() != nullptr, LogLevel::Warning);
}

AudioSource* SoundController::audio() {
    if (!mySource) mySource = GetNode().GetComponent<AudioSource>();
    return mySource.Get();
}

// --- the sequence ---

void SoundController::Play(std::optional<Clips> sequence) {
    Play(delay, std::move(sequence));
}

void SoundController::Play(float seconds, std::optional<Clips> sequence) {
    const bool given = sequence && !sequence->empty();
    if (sequence) clips = std::move(*sequence);
    // The wait is a routine of this component: it cannot outlive it.
    ComponentExtensions::WaitAndDo(*this, seconds, [this, given] {
        if (given && playingRoutine == 0) playingRoutine = StartRoutine(PlayingRoutine());
    });
}

Routine SoundController::PlayingRoutine() {
    co_await EndOfFrame{};
    // `clips` is read afresh at every slot: a new sequence given meanwhile plays on from the same slot.
    for (std::size_t i = 0; clips && i < clips->size(); ++i) {
        const Handle<AudioClip> clip = (*clips)[i];
        if (!clip) {
            Log::Warning("SoundHelper: clip at position " + std::to_string(i) + " is null!");
            continue;
        }
        AudioSource* source = audio();
        if (!source) break;
        source->SetClip(clip);
        // A task's phrases play silently when the grown-ups turned the spoken tasks off: the words still
        // light up in step with the clip.
        source->SetVolume(ParentsOptions::Instance().SpokenTasks() ? 1.0f : 0.0f);
        source->Play();
        ClipStartPlaying.Invoke(static_cast<int>(i));
        while (true) {
            source = audio();
            if (!source || (!source->IsPlaying() && !_isAppPaused)) break;
            co_await EndOfFrame{};
        }
        if (source) {
            source->Stop();
            source->SetClip(nullptr);
        }
    }
    playingRoutine = 0;
}

void SoundController::StopRoutineAndForget() {
    if (playingRoutine != 0) StopRoutine(playingRoutine);
    playingRoutine = 0;
}

// --- feedback and control ---

void SoundController::PlayAudioClip(Handle<AudioClip> clip) {
    StopRoutineAndForget();
    if (AudioSource* source = audio()) {
        source->SetClip(clip);
        source->SetVolume(1);
        source->Play();
    }
    ClipStartPlaying.Invoke(-1);
}

void SoundController::PlayCorrect() {
    PlayAudioClip(correctAnswer);
}

void SoundController::PlayIncorrect() {
    PlayAudioClip(incorrectAnswer);
}

void SoundController::RestartSound() {
    ClipStartPlaying.Invoke(-1);
    if (AudioSource* source = audio()) source->Stop();
    StopRoutineAndForget();
    Play(delay, clips);
}

void SoundController::StopPlayingProcess() {
    StopRoutineAndForget();
}

void SoundController::StopTask() {
    if (playingRoutine == 0) return;
    StopRoutine(playingRoutine);
    if (AudioSource* source = audio()) source->Stop();
    playingRoutine = 0;
}

void SoundController::MuteSound() {
    AudioSource* source = audio();
    if (!source) return;
    source->SetMute(!source->Mute());
    if (AudioListener* l = listener.Get()) l->SetEnabled(!source->Mute());
}

void SoundController::Reset() {
    clips.reset();
}

// --- application pause ---

void SoundController::OnApplicationPause(bool paused) {
    // Only a change of state counts: a resume without a pause before it (as some platforms send at
    // start-up) would otherwise restore a scale of 0 and freeze the game.
    if (paused == _isAppPaused) return;
    if (paused) {
        _pauseTimeScale = Time::Scale();
        Time::SetScale(0);
    } else {
        Time::SetScale(_pauseTimeScale);
    }
    _isAppPaused = paused;
}

}  // namespace ss
