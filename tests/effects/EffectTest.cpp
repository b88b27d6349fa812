/*
 * Checks how each kind of effect treats a play while it is still busy, when it counts as finished,
 * and what stopping, hiding or destroying it leaves behind. The fixture builds effects on nodes
 * below one root and steps the engine by whole frames, so the times are simulated and repeatable.
 * The tests compare an effect's own state, isPlaying and playCount, with what its audio source or
 * emitter really does. Warnings are read from a log capture that lives as long as the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "effects/ComponentExtensions.h"
#include "effects/CompositeEffect.h"
#include "effects/LoopedEffect.h"
#include "effects/ParticleEffect.h"
#include "effects/RandomSoundEffect.h"
#include "effects/SoundEffect.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/particles/ParticleEmitter.h"

namespace ss {
namespace {

using testing::MakeClip;

class EffectTest : public ::testing::Test {
  protected:
    /// A component on a new child of the root, its fields set before it wakes.
    template <class T>
    T& Make(const std::string& name, const std::function<void(T&)>& setup = {}, bool withSource = true) {
        Node& n = root.CreateChild(name);
        // The node is switched off before anything is added, and switching it on at the end wakes
        // the components. What an effect does on waking, such as warning about a missing clip or
        // changing its mode, has therefore happened by the time this returns.
        n.SetActive(false);
        // Added before the effect, so that both the setup function and the waking effect can find
        // it.
        if (withSource) n.AddComponent<AudioSource>();
        T& t = n.AddComponent<T>();
        if (setup) setup(t);
        n.SetActive(true);
        return t;
    }
    // Each of these nodes is named "Sound", even several in one test, so tell them apart by the
    // returned reference and not by name.
    SoundEffect& Sound(PrevPlayChange mode, float seconds = 1) {
        return Make<SoundEffect>("Sound", [&](SoundEffect& s) {
            s.clip = Handle<AudioClip>(MakeClip("beep", seconds));
            s.prevPlayChange = mode;
        });
    }
    // Only for effects made with a source: the pointer is not checked, and groups, loops and
    // particle effects here have none.
    static AudioSource& SourceOf(Effect& e) { return *e.GetNode().GetComponent<AudioSource>(); }
    // Overlapping sounds appear as extra root nodes of this name. One already marked for
    // destruction may still be in the list and is not counted.
    int OneShots() const {
        int n = 0;
        for (std::size_t i = 0; i < engine.RootCount(); ++i)
            if (engine.Root(i).Name() == "One shot audio" && !engine.Root(i).DestroyRequested()) ++n;
        return n;
    }
    // Turns seconds into frames at 60 per second, rounded to the nearest: 0.1 gives 6 and 1.1
    // gives 66. Plain truncation could lose a frame when the product falls just below a whole
    // number.
    void Wait(float seconds) { engine.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Must stay declared before root, whose initializer creates a node in it; members are
    // initialized in the order of declaration.
    Engine engine;
    Node& root = engine.CreateNode("Root");
    LogCapture log;
};

TEST_F(EffectTest, ContinueIgnoresAPlayWhileBusyAndPlaysAgainAfterItsDuration) {
    SoundEffect& s = Sound(PrevPlayChange::Continue);
    s.Play();
    Wait(0.5f);
    const float at = SourceOf(s).PlaybackTime();
    s.Play();
    EXPECT_EQ(s.playCount, 1);
    EXPECT_FLOAT_EQ(SourceOf(s).PlaybackTime(), at);  // not restarted
    // 0.5 + 0.6 = 1.1 s, just past the end of the one-second clip, so the next play is accepted.
    Wait(0.6f);
    EXPECT_FALSE(s.isPlaying);
    s.Play();
    EXPECT_TRUE(s.isPlaying);
    EXPECT_TRUE(SourceOf(s).IsPlaying());
}

TEST_F(EffectTest, InterruptRestartsTheSoundWithOnePlayCounted) {
    SoundEffect& s = Sound(PrevPlayChange::Interrupt);
    s.Play();
    Wait(0.5f);
    EXPECT_GT(SourceOf(s).PlaybackTime(), 0.4f);
    s.Play();
    EXPECT_EQ(s.playCount, 1);
    EXPECT_FLOAT_EQ(SourceOf(s).PlaybackTime(), 0);
    // Now 1.4 s after the first play but 0.9 s after the second. Had the first play's end still
    // been pending, it would have cleared isPlaying at 1.0 s.
    Wait(0.9f);
    EXPECT_TRUE(s.isPlaying);  // the second play's full second
}

TEST_F(EffectTest, RepeatOverlapsPlaysAndCountsEachOut) {
    SoundEffect& s = Sound(PrevPlayChange::Repeat);
    s.Play();
    Wait(0.1f);
    s.Play();
    EXPECT_EQ(s.playCount, 2);
    EXPECT_EQ(OneShots(), 2);  // both sounds are heard, the own source stays untouched
    EXPECT_FALSE(SourceOf(s).IsPlaying());
    // The plays began at 0 and 0.1 s and each lasts 1 s, so they are counted out one at a time, at
    // 1.0 and 1.1 s.
    Wait(0.9f);  // 1.0 s after the first
    EXPECT_EQ(s.playCount, 1);
    Wait(0.1f);
    EXPECT_FALSE(s.isPlaying);
    EXPECT_EQ(s.playCount, 0);
}

TEST_F(EffectTest, ContinueWithoutKnownDurationSwitchesToInterruptOnce) {
    // Without a clip the duration is unknown, and a Continue play could not tell when it is over.
    SoundEffect& s =
        Make<SoundEffect>("Silent", [](SoundEffect& e) { e.prevPlayChange = PrevPlayChange::Continue; });
    EXPECT_EQ(log.Count(LogLevelKind::Warning, "'Silent (SoundEffect)' has invalid 'clip' value"), 1);
    s.Play();
    // The first play already changed the mode, so this one is an ordinary Interrupt play and the
    // warning is not repeated.
    s.Play();
    EXPECT_EQ(s.prevPlayChange, PrevPlayChange::Interrupt);
    EXPECT_EQ(
        log.Count(
            LogLevelKind::Warning,
            "'Silent' Effect may not be 'Continue' due to unknown effect duration, switched to 'Interrupt'"),
        1);
}

TEST_F(EffectTest, StopOnDisableAndOnDestroyCancelsWhatRuns) {
    SoundEffect& a = Sound(PrevPlayChange::Interrupt);
    a.Play();
    a.SetEnabled(false);
    EXPECT_FALSE(a.isPlaying);
    EXPECT_EQ(a.playCount, 0);
    EXPECT_FALSE(SourceOf(a).IsPlaying());
    // No routine is left waiting for the end of the sound, which could otherwise lower the count a
    // second time.
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);

    SoundEffect& inner = Sound(PrevPlayChange::Interrupt);
    LoopedEffect& loop = Make<LoopedEffect>(
        "Loop",
        [&](LoopedEffect& l) {
            l.effect = Handle<Effect>(inner);
            l.loopDelay = 0.5f;
        },
        false);
    loop.Play();
    // Has to follow Play, which moves the inner effect below the loop. Left there, it would be
    // destroyed with the loop and could not be examined afterwards.
    inner.GetNode().SetParent(&root);  // keep the inner effect alive beside the loop
    Wait(0.2f);
    EXPECT_TRUE(SourceOf(inner).IsPlaying());
    engine.Destroy(loop.GetNode());
    Wait(0.1f);
    EXPECT_FALSE(SourceOf(inner).IsPlaying());  // the loop's destroy stopped its inner effect
    EXPECT_FALSE(inner.isPlaying);
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
    // The loop would have started its next round at 1 + 0.5 = 1.5 s; this wait goes to 2.3 s and
    // so past it.
    Wait(2);
    EXPECT_FALSE(SourceOf(inner).IsPlaying());  // and nothing plays it again
}

// A page hidden mid-play stops its effects' routines with the node: every kind is idle afterwards, so
// that a Continue play is not refused for good once the page shows again, and an Interrupt play of a
// group counts one play.
TEST_F(EffectTest, HidingThePageMidPlayLeavesEveryKindIdle) {
    Node& page = root.CreateChild("Page");
    // Moves the effect's node below the page and returns the same effect, so it can be used inside
    // the table of cases.
    auto onPage = [&](Effect& e) -> Effect& {
        e.GetNode().SetParent(&page);
        return e;
    };
    SoundEffect& child = Sound(PrevPlayChange::Continue, 1);
    onPage(child);
    SoundEffect& loopInner = Sound(PrevPlayChange::Interrupt, 1);
    onPage(loopInner);
    struct Case {
        const char* name;
        Effect* effect;
    };
    // The engine's nodes own the effects and the table only points to them. The order matters: the
    // group is taken from index 1 after the loop.
    const Case cases[] = {
        {"sound", &onPage(Sound(PrevPlayChange::Continue, 1))},
        {"composite", &onPage(Make<CompositeEffect>(
                          "Group",
                          [&](CompositeEffect& g) {
                              g.effects = {Handle<Effect>(child)};
                              g.prevPlayChange = PrevPlayChange::Continue;
                          },
                          false))},
        {"loop", &onPage(Make<LoopedEffect>(
                     "Loop", [&](LoopedEffect& l) { l.effect = Handle<Effect>(loopInner); }, false))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Effect& e = *c.effect;
        e.Play();
        Wait(0.2f);
        ASSERT_TRUE(e.isPlaying);
        page.SetActive(false);
        EXPECT_FALSE(e.isPlaying);
        EXPECT_EQ(e.playCount, 0);
        page.SetActive(true);
        e.Play();
        EXPECT_TRUE(e.isPlaying);
        EXPECT_EQ(e.playCount, 1);
        // Leaves nothing running for the next case, which hides the same page.
        e.Stop();
        EXPECT_FALSE(e.isPlaying);
        EXPECT_EQ(e.playCount, 0);
    }

    // The cast is valid only while the composite is the second case.
    CompositeEffect& group = *static_cast<CompositeEffect*>(cases[1].effect);
    group.prevPlayChange = PrevPlayChange::Interrupt;
    group.Play();
    group.Play();
    EXPECT_EQ(group.playCount, 1);
    // Just past the child's one second, so the group ends after its single counted play.
    Wait(1.1f);
    EXPECT_FALSE(group.isPlaying);
}

TEST_F(EffectTest, PlayOnAnInactiveNodeDoesNothing) {
    SoundEffect& s = Sound(PrevPlayChange::Repeat);
    Node& parent = root.CreateChild("Hidden");
    s.GetNode().SetParent(&parent);
    // The sound's own node stays active and only its parent is hidden: the state of the whole
    // branch decides. Repeat mode is used because it accepts a play at any time, so a refusal can
    // only come from the hidden parent.
    parent.SetActive(false);
    s.Play();
    EXPECT_EQ(s.playCount, 0);
    EXPECT_EQ(OneShots(), 0);
}

TEST_F(EffectTest, RandomSoundDrawsEachClipOncePerCycle) {
    // A fixed seed makes the order of the draws the same on every run.
    Random::Seed(3);
    AudioClip& a = MakeClip("a", 0.2f);
    AudioClip& b = MakeClip("b", 0.3f);
    AudioClip& c = MakeClip("c", 0.4f);
    RandomSoundEffect& r = Make<RandomSoundEffect>("Random", [&](RandomSoundEffect& e) {
        e.randomClips = {Handle<AudioClip>(a), Handle<AudioClip>(b), Handle<AudioClip>(c)};
        e.nonrepeatable = true;
    });
    std::set<std::string> firstCycle;
    // No time passes between the plays, so it is Play that draws the next clip, not the end of the
    // previous one. Three different names from three plays mean that no clip came twice.
    for (int i = 0; i < 3; ++i) {
        r.Play();
        firstCycle.insert(SourceOf(r).Clip()->Name());
        EXPECT_FLOAT_EQ(r.Duration(), SourceOf(r).Clip()->Length());  // busy for the clip that plays
    }
    EXPECT_EQ(firstCycle.size(), 3u);
    r.Play();  // a new cycle begins
    EXPECT_TRUE(r.isPlaying);

    AudioClip& only = MakeClip("only", 0.2f);
    RandomSoundEffect& single = Make<RandomSoundEffect>("Single", [&](RandomSoundEffect& e) {
        e.randomClips = {Handle<AudioClip>(only)};
        e.nonrepeatable = true;
    });
    // With a single clip, the rule against repeats must still yield that clip each time.
    for (int i = 0; i < 3; ++i) {
        single.Play();
        EXPECT_EQ(SourceOf(single).Clip()->Name(), "only");
    }
}

TEST_F(EffectTest, CompositePlaysItsChildrenAndLastsAsItsLongest) {
    SoundEffect& shortOne = Sound(PrevPlayChange::Interrupt, 0.5f);
    SoundEffect& longOne = Sound(PrevPlayChange::Interrupt, 2);
    CompositeEffect& group = Make<CompositeEffect>(
        "Group",
        [&](CompositeEffect& g) {
            // The empty handle in the middle must be skipped, both for the duration, the larger of
            // 0.5 and 2, and when playing.
            g.effects = {Handle<Effect>(shortOne), Handle<Effect>(), Handle<Effect>(longOne)};
        },
        false);
    EXPECT_FLOAT_EQ(group.Duration(), 2);
    // The position given to the group is handed on to its children, as the check on the longer
    // sound shows.
    group.Play(nullptr, {10, 20, 0});
    EXPECT_TRUE(shortOne.isPlaying);
    EXPECT_TRUE(longOne.isPlaying);
    EXPECT_EQ(longOne.GetTransform().LocalPosition(), Vec3(10, 20, 0));
    group.Stop();
    EXPECT_FALSE(shortOne.isPlaying);
    EXPECT_FALSE(SourceOf(longOne).IsPlaying());
}

TEST_F(EffectTest, LoopPlaysAfterEachEndPlusItsDelayUntilStopped) {
    SoundEffect& inner = Sound(PrevPlayChange::Interrupt, 1);
    int starts = 0;
    LoopedEffect& loop = Make<LoopedEffect>(
        "Loop",
        [&](LoopedEffect& l) {
            l.effect = Handle<Effect>(inner);
            l.loopDelay = 0.5f;
        },
        false);
    loop.Play();
    EXPECT_EQ(inner.GetNode().Parent(), &loop.GetNode());
    // The start made by Play is counted by hand, and this begins as true so that the first frame
    // does not count it again. Later starts are seen as a change from silent to playing, which the
    // half-second delay, 30 frames, makes visible.
    bool wasPlaying = true;
    starts = 1;
    for (int frame = 0; frame < 200; ++frame) {  // 3.33 s: starts at 0, 1.5 and 3
        engine.StepFrames(1);
        const bool now = SourceOf(inner).IsPlaying();
        if (now && !wasPlaying) ++starts;
        wasPlaying = now;
    }
    EXPECT_EQ(starts, 3);
    loop.Stop();
    EXPECT_FALSE(loop.isPlaying);
    EXPECT_FALSE(SourceOf(inner).IsPlaying());
}

TEST_F(EffectTest, LoopAroundAnEffectWithoutDurationPlaysOnceAndWarns) {
    ParticleEffect& particles = Make<ParticleEffect>("Sparkle", {}, false);
    // Added after the effect has woken, so the effect must find it when it plays. The burst is set
    // to 5 particles, and the count is read straight after Play with no frame stepped.
    ParticleEmitter& emitter = particles.GetNode().AddComponent<ParticleEmitter>();
    emitter.bursts = {{0, 5}};
    LoopedEffect& loop = Make<LoopedEffect>(
        "Loop", [&](LoopedEffect& l) { l.effect = Handle<Effect>(particles); }, false);
    loop.Play();
    EXPECT_EQ(emitter.ParticleCount(), 5);
    // With no known duration there is no end from which to time the next round, so the loop is
    // over after one play.
    EXPECT_FALSE(loop.isPlaying);
    EXPECT_EQ(loop.prevPlayChange, PrevPlayChange::Interrupt);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Warning, "'Loop' LoopedEffect failed to loop"), 1);
}

TEST_F(EffectTest, ParticleEffectRefusesContinueAndDrivesItsEmitters) {
    ParticleEffect& fx = Make<ParticleEffect>(
        "Confetti",
        [](ParticleEffect& p) {
            p.prevPlayChange = PrevPlayChange::Continue;
            ParticleEmitter& e = p.GetNode().AddComponent<ParticleEmitter>();
            e.rate = 60;
            e.looping = true;
        },
        false);
    // The mode was changed while waking inside Make, before any play.
    EXPECT_EQ(fx.prevPlayChange, PrevPlayChange::Interrupt);
    EXPECT_EQ(log.Count(LogLevelKind::Warning,
                        "'Confetti' ParticleEffect may not be 'Continue', switched to 'Interrupt'"),
              1);
    ParticleEmitter& e = *fx.GetNode().GetComponent<ParticleEmitter>();
    ComponentExtensions::PlayEffect(fx, &fx);
    // A rate of 60 per second gives about 30 particles in half a second; the limit of 20 leaves
    // room for rounding.
    Wait(0.5f);
    EXPECT_TRUE(e.IsEmitting());
    EXPECT_GT(e.ParticleCount(), 20);
    ComponentExtensions::StopEffect(fx, &fx);
    EXPECT_FALSE(e.IsEmitting());
    ComponentExtensions::PlayEffect(fx, nullptr);  // an empty reference is skipped
    ComponentExtensions::StopEffect(fx, nullptr);
}

TEST_F(EffectTest, PlayOnAwakePlaysWhenCreated) {
    SoundEffect& s = Make<SoundEffect>("Cheer", [](SoundEffect& e) {
        e.clip = Handle<AudioClip>(MakeClip("cheer", 1));
        e.playOnAwake = true;
        // The source would start its sound by itself here. The effect has to clear this flag and
        // play the clip through its own Play, or the sound would run without being counted.
        e.GetNode().GetComponent<AudioSource>()->SetPlayOnAwake(true);
    });
    EXPECT_TRUE(s.isPlaying);
    EXPECT_FALSE(SourceOf(s).PlayOnAwake());
    EXPECT_TRUE(SourceOf(s).IsPlaying());
}

}  // namespace
}  // namespace ss
