/*
 * Fills the clip slots of a task: constructors place the phrases, and `Init` later puts the two
 * spoken numbers between them, replacing those of the previous draw. Number clips are found by
 * path, a localised folder prefix followed by the number.
 */
#include "tasks/TaskAudio.h"

#include <string>

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "resources/ResourcesLoaderBase.h"
#include "tasks/ContentLanguage.h"

namespace ss {
namespace {

// Before the application entry exists (the start-up scene) the built-in resources serve directly.
AudioClip* LoadClip(const std::string& path) {
    if (ResourcesLoaderBase* loader = ResourcesLoaderBase::Shared()) return loader->Load<AudioClip>(path);
    return Resources::Load<AudioClip>(path);
}

std::string Describe(const AudioClip* clip) {
    return clip ? clip->Name() : "null";
}

}  // namespace

TaskAudio::TaskAudio() : audioData(MAX_CLIPS_COUNT), timingData(TIMINGS_COUNT) {}

// The array may have any length here; `Init` extends a short one before it writes by index.
TaskAudio::TaskAudio(Clips clips) : audioData(std::move(clips)), timingData(TIMINGS_COUNT) {}

// Delegating first creates the five slots that the body indexes.
TaskAudio::TaskAudio(Handle<AudioClip> c1, Handle<AudioClip> c2, Handle<AudioClip> c3) : TaskAudio() {
    audioData[0] = c1;
    audioData[2] = c2;
    audioData[4] = c3;
}

void TaskAudio::Init(int32_t x1, int32_t x2) {
    const std::string prefix = ContentLanguage::Localize(NUMBERS_CLIPS_PATH);
    AudioClip* c1 = LoadClip(prefix + std::to_string(x1));
    AudioClip* c2 = LoadClip(prefix + std::to_string(x2));
    // Both clips are checked before either slot is written, so a failure cannot pair a new x1 with
    // an old x2.
    if (!c1 || !c2) {
        Log::Error("TaskAudio.Init: can't load nubers clips " + std::to_string(x1) + " or " +
                   std::to_string(x2) + ", c1 = " + Describe(c1) + ", c2 = " + Describe(c2));
        return;
    }
    // A sequence given shorter than five slots still gets its number slots.
    if (audioData.size() < static_cast<std::size_t>(MAX_CLIPS_COUNT)) audioData.resize(MAX_CLIPS_COUNT);
    audioData[X1_CLIP_NUMBER] = c1;
    audioData[X2_CLIP_NUMBER] = c2;
}

}  // namespace ss
