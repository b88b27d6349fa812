/*
 * Sends a sound one of two ways by `prevPlayChange`: Repeat makes a temporary node for each play,
 * other modes restart the node's own source. PlayClip takes the sound as an argument, so a derived
 * kind can pass a clip other than `clip`. Stop reaches just the node's own source; one-shot sounds
 * run out by themselves.
 */
#include "effects/SoundEffect.h"

#include "effects/ComponentExtensions.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/reflect/Reflection.h"

namespace ss {
namespace {

// The temporary source of one overlapping sound: its node goes once the sound has ended.
class OneShotAudio : public Component {
    SS_COMPONENT(OneShotAudio)

  protected:
    void Update() override {
        AudioSource* s = GetNode().GetComponent<AudioSource>();
        if (!s || !s->IsPlaying()) Engine::Current()->Destroy(GetNode());
    }
};

}  // namespace

SoundEffect::SoundEffect() = default;

void SoundEffect::RegisterType() {
    Reflection::Register<SoundEffect>("SoundEffect").Base("Effect");
}

AudioSource* SoundEffect::Source() {
    // The flag, not the handle, records the lookup, so a node without a source is not searched
    // again at each call. A source added after the first lookup goes unseen.
    if (!sourceLooked) {
        source = Handle<AudioSource>(GetNode().GetComponent<AudioSource>());
        sourceLooked = true;
    }
    return source.Get();
}

void SoundEffect::CheckReferences() {
    if (AudioSource* s = Source()) s->SetPlayOnAwake(false);
    ComponentExtensions::Check(*this, "clip", static_cast<bool>(clip), LogLevel::Warning);
}

float SoundEffect::Duration() {
    AudioClip* c = clip.Get();
    return c ? c->Length() : 0;
}

void SoundEffect::PlayEffect(Vec3 where) {
    if (!clip) return;
    PlayClip(clip, where);
}

void SoundEffect::PlayClip(const Handle<AudioClip>& sound, Vec3 where) {
    if (prevPlayChange == PrevPlayChange::Repeat) {
        PlayOneShotAt(sound, where);
        return;
    }
    GetTransform().SetLocalPosition(where);
    AudioSource* s = Source();
    if (!s) return;
    s->SetClip(sound);
    s->SetLoop(false);
    s->Stop();
    s->Play();
}

void SoundEffect::PlayOneShotAt(const Handle<AudioClip>& sound, Vec3 where) {
    Node& node = Node::Create("One shot audio");
    node.GetTransform().SetPosition(where);
    AudioSource& s = node.AddComponent<AudioSource>();
    s.SetClip(sound);
    s.Play();
    // Added after Play, because its Update destroys the node as soon as it finds the source
    // silent.
    node.AddComponent<OneShotAudio>();
}

void SoundEffect::Stop() {
    if (AudioSource* s = Source()) s->Stop();
    Effect::Stop();
}

}  // namespace ss
