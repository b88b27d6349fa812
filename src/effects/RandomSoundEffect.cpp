/*
 * Keeps one clip drawn ahead, so that the length given before a play is that of the clip which
 * then sounds. Duration and PlayEffect both fill `nextClip` on demand; PlayEffect copies it to
 * `current`, plays it through the base's PlayClip and draws the following one at once.
 */
#include "effects/RandomSoundEffect.h"

#include <algorithm>

#include "effects/ComponentExtensions.h"
#include "platform/core/Random.h"
#include "platform/reflect/Reflection.h"

namespace ss {

RandomSoundEffect::RandomSoundEffect() = default;

void RandomSoundEffect::RegisterType() {
    Reflection::Register<RandomSoundEffect>("RandomSoundEffect")
        .Base("SoundEffect")
        .Member<bool>("nonrepeatable", &RandomSoundEffect::nonrepeatable);
}

void RandomSoundEffect::CheckReferences() {
    // The node's source keeps its own play-at-creation setting.
    const bool ok = !randomClips.empty() &&
                    std::none_of(randomClips.begin(), randomClips.end(), [](const auto& c) { return !c; });
    ComponentExtensions::Check(*this, "randomClips", ok, LogLevel::Warning);
}

Handle<AudioClip> RandomSoundEffect::Draw() {
    const int count = static_cast<int>(randomClips.size());
    if (count == 0) return {};
    if (nonrepeatable && count >= 2) {
        for (int attempt = 0; attempt < count; ++attempt) {
            // `played` holds indexes, not clips. With 3 clips the fourth draw finds 3 entries and
            // clears them, so a new cycle may open with the clip that closed the last one.
            if (static_cast<int>(played.size()) >= count) played.clear();  // a new cycle
            const int index = Random::Range(0, count);
            if (std::find(played.begin(), played.end(), index) == played.end()) {
                played.push_back(index);
                return randomClips[static_cast<std::size_t>(index)];
            }
        }
    }
    return randomClips[static_cast<std::size_t>(Random::Range(0, count))];
}

float RandomSoundEffect::Duration() {
    // During a play `nextClip` already holds the following clip, so the length has to come from
    // `current`.
    if (isPlaying && current) return current->Length();
    if (!nextClip) nextClip = Draw();
    AudioClip* c = nextClip.Get();
    return c ? c->Length() : 0;
}

void RandomSoundEffect::PlayEffect(Vec3 where) {
    if (!nextClip) nextClip = Draw();
    if (!nextClip) return;
    current = nextClip;
    PlayClip(current, where);
    nextClip = Draw();
}

void RandomSoundEffect::Stop() {
    // `nextClip` is kept, so the next play still takes the clip already drawn.
    current = {};
    SoundEffect::Stop();
}

}  // namespace ss
