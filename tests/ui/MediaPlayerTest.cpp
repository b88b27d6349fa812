/*
 * Drives the sound player and the canvas sound trigger with clips made in memory, on a clock the
 * tests move by hand. The fixture opens audio, builds an engine with one node and puts a
 * TestPlayer on it. A test asks the player for sounds, steps frames through Seconds, then looks at
 * the sources the player keeps by name in NameSoundMap. Playback moves on only while frames are
 * stepped, so a check straight after a call sees the state at that same instant.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AudioClip.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "ui/MediaPlayerBase.h"
#include "ui/UIPlaySoundCanvas.h"

namespace ss {
namespace {

/// A player whose sounds folder holds clips made in memory (8 kHz, their lengths in seconds).
class TestPlayer : public MediaPlayerBase {
  public:
    TestPlayer(Node& root, std::map<std::string, float> lengths)
        : MediaPlayerBase(root, "Sounds/"), lengths(std::move(lengths)) {}
    AudioClip* LoadAudioClip(const std::string& path) override {
        requested.push_back(path);
        // The first seven characters are the folder "Sounds/", so "Sounds/a" is looked up as "a".
        // A path shorter than that would make substr throw.
        auto it = lengths.find(path.substr(7));
        // An unknown name acts as a missing asset. It has already been added to requested, so
        // failed loads are recorded too.
        if (it == lengths.end()) return nullptr;
        // Adding 0.5 rounds to the nearest frame: 1.2 seconds gives 9600 frames even if the float
        // product lands just below that.
        const auto frames = static_cast<std::size_t>(it->second * 8000 + 0.5f);
        AudioClip& clip = AssetStore::Create<AudioClip>(std::vector<std::int16_t>(frames, 400), 8000, 1);
        clip.SetName(it->first);
        return &clip;
    }
    std::map<std::string, float> lengths;
    std::vector<std::string> requested;
};

// The player over the null device, whose positions advance with the frame clock.
class MediaPlayerTest : public ::testing::Test {
  protected:
    MediaPlayerTest() { Audio::Open(false); }
    ~MediaPlayerTest() override {
        // The engine and its nodes are members and outlive this body, so the player is released by
        // hand, before audio closes and the clips are cleared.
        player.reset();
        Audio::Close();
        AssetStore::Clear();
        Application::Reset();
    }
    // Steps of 0.01 seconds, with the count rounded so that float error loses no frame: 1.65 -
    // 0.05 gives 160 steps.
    void Seconds(float s) { engine.StepFrames(static_cast<int>(s * 100 + 0.5f), 0.01f); }
    // A name the player has never been asked for throws here, where operator[] would add an entry
    // and upset the tests that count names.
    AudioSource& Source(const std::string& name) { return *player->NameSoundMap.at(name); }
    /// Started: playing and past its delay.
    bool Sounding(const std::string& name) {
        return Source(name).IsPlaying() && Source(name).PlaybackTime() > 0;
    }

    // Declaration order matters: the node comes from the engine, and the player is built on the
    // node.
    Engine engine;
    Node& root = engine.CreateNode("Sounds");
    std::unique_ptr<TestPlayer> player = std::make_unique<TestPlayer>(
        root, std::map<std::string, float>{{"a", 1.2f}, {"b", 0.8f}, {"c", 0.5f}});
};

TEST_F(MediaPlayerTest, ALineStartsEachSoundWhenTheOneBeforeHasEndedPlusTheGap) {
    player->PlaySoundsLine({"a", "b", "c"});
    EXPECT_EQ(player->requested, (std::vector<std::string>{"Sounds/a", "Sounds/b", "Sounds/c"}));
    // a at 0, b at 1.2 + 0.5 = 1.7, c at 1.7 + 0.8 + 0.5 = 3.0 seconds.
    struct Step {
        float at;
        bool a, b, c;
    };
    // The times in the table count from the start of the line, so each turn steps only the
    // difference. The checks lie 0.05 seconds either side of a start: at 1.65 a has ended and b is
    // not yet due, at 1.75 b sounds.
    float now = 0;
    for (const Step& s :
         {Step{0.05f, true, false, false}, Step{1.65f, false, false, false}, Step{1.75f, false, true, false},
          Step{2.95f, false, false, false}, Step{3.05f, false, false, true}}) {
        Seconds(s.at - now);
        now = s.at;
        SCOPED_TRACE(now);
        EXPECT_EQ(Sounding("a"), s.a);
        EXPECT_EQ(Sounding("b"), s.b);
        EXPECT_EQ(Sounding("c"), s.c);
    }
    EXPECT_EQ(player->SoundLines().size(), 1u);  // a finished line is kept until stopped
}

TEST_F(MediaPlayerTest, MutingStopsEverythingForgetsTheLinesAndKeepsLaterOnesSilent) {
    player->PlaySoundsLine({"a", "b"});
    Seconds(0.1f);
    // At 0.1 seconds b is still waiting for its start at 1.7, so muting has to cancel waiting
    // sounds as well as stop the one being heard.
    player->IsMuted(true);
    EXPECT_TRUE(player->SoundLines().empty());
    EXPECT_FALSE(Source("a").IsPlaying());
    EXPECT_FALSE(Source("b").IsPlaying());
    // Requests made while muted still create their sources, or the lookups below would throw; they
    // just do not play.
    player->PlaySoundsLine({"c"});
    player->PlaySound("a");
    Seconds(0.1f);
    EXPECT_FALSE(Source("c").IsPlaying());
    EXPECT_FALSE(Source("a").IsPlaying());
    player->IsMuted(false);  // unmuting starts nothing
    Seconds(0.1f);
    EXPECT_FALSE(Source("c").IsPlaying());
    player->PlaySound("c");
    Seconds(0.05f);
    EXPECT_TRUE(Sounding("c"));
}

TEST_F(MediaPlayerTest, PlayingANameRestartsItAndStopsTheOthers) {
    player->PlaySound("b");
    // With false as the second argument the other sounds go on, so b is still heard beside a.
    player->PlaySound("a", false);
    Seconds(0.3f);
    EXPECT_TRUE(Sounding("b"));
    player->PlaySound("a");
    EXPECT_FALSE(Source("b").IsPlaying());
    Seconds(0.05f);
    // A restarted a stands near 0.05 seconds; had it gone on from before, it would be near 0.35.
    EXPECT_LT(Source("a").PlaybackTime(), 0.1f);
    EXPECT_TRUE(Sounding("a"));
    EXPECT_EQ(player->NameSoundMap.size(), 2u);  // one source per name

    player->PlaySound("c", true, true);  // looped: still sounding after twice its length
    Seconds(1.1f);
    EXPECT_TRUE(Source("c").Loop());
    EXPECT_TRUE(Sounding("c"));
    player->PlaySound("c");  // the plain form ends the loop
    EXPECT_FALSE(Source("c").Loop());
}

TEST_F(MediaPlayerTest, StoppingALineStopsOnlyALineStillKept) {
    auto first = player->PlaySoundsLine({"a"});
    auto second = player->PlaySoundsLine({"b"});
    Seconds(0.1f);
    player->StopSoundsLine(first);
    EXPECT_FALSE(Source("a").IsPlaying());
    EXPECT_TRUE(Source("b").IsPlaying());
    player->StopAllSounds();
    // Started outside any line, so it would reveal a stale line handle that still stopped sounds.
    player->PlaySound("a", false);
    player->StopSoundsLine(second);  // forgotten by StopAllSounds: nothing happens
    EXPECT_TRUE(Source("a").IsPlaying());
}

TEST_F(MediaPlayerTest, MissingSoundsAreSilentAndLastNoTime) {
    EXPECT_EQ(player->GetSoundDuration("missing").count(), 0.0f);
    EXPECT_FLOAT_EQ(player->GetSoundDuration("a").count(), 1.2f);
    player->PlaySound("missing");
    Seconds(0.1f);
    // A sound that failed to load still gets its entry in the map, so this lookup does not throw.
    EXPECT_FALSE(Source("missing").IsPlaying());
    player->StopSound("never-loaded");  // nothing to stop
    EXPECT_FALSE(player->NameSoundMap.contains("never-loaded"));
}

TEST_F(MediaPlayerTest, ClearDestroysTheSourcesAndForgetsTheNames) {
    player->PlaySoundsLine({"a", "b"});
    Seconds(0.05f);
    player->Clear();
    // Two frames pass before the checks, so sources removed at the end of a frame count as gone
    // too.
    Seconds(0.02f);
    EXPECT_TRUE(player->NameSoundMap.empty());
    EXPECT_TRUE(player->SoundLines().empty());
    EXPECT_EQ(root.GetComponent<AudioSource>(), nullptr);
}

TEST_F(MediaPlayerTest, ASoundCanvasPlaysOnItsTriggerOnly) {
    struct Case {
        UIPlaySoundCanvas::Trigger trigger;
        std::vector<UIPlaySoundCanvas::Trigger> plays;  // the events that play it
    };
    using T = UIPlaySoundCanvas::Trigger;
    for (const Case& c :
         {Case{T::OnPress, {T::OnPress}}, Case{T::OnClick, {T::OnClick}}, Case{T::OnRelease, {T::OnRelease}},
          Case{T::OnMouseOver, {T::OnMouseOver}}, Case{T::OnMouseOut, {T::OnMouseOut}}}) {
        // Each case has its own node, source and canvas, so nothing carries over from the trigger
        // before.
        Node& node = engine.CreateNode("Button");
        AudioSource& source = node.AddComponent<AudioSource>();
        source.SetClip(Handle<AudioClip>(*player->LoadAudioClip("Sounds/c")));
        UIPlaySoundCanvas& canvas = node.AddComponent<UIPlaySoundCanvas>();
        canvas.trigger = c.trigger;
        canvas.AudioSourceClick = Handle<AudioSource>(source);
        // Press and release share one method and differ only in its argument, as do mouse over and
        // mouse out. Each trigger must therefore react to one value of the argument and ignore the
        // other.
        const std::vector<std::pair<T, std::function<void()>>> events = {
            {T::OnClick, [&] { canvas.OnClick(); }},
            {T::OnPress, [&] { canvas.OnPress(true); }},
            {T::OnRelease, [&] { canvas.OnPress(false); }},
            {T::OnMouseOver, [&] { canvas.OnHover(true); }},
            {T::OnMouseOut, [&] { canvas.OnHover(false); }}};
        for (const auto& [event, raise] : events) {
            // Without this stop, a sound started by an earlier event would still be playing and
            // pass for one started by this event. The log capture is new for each event for the
            // same reason.
            source.Stop();
            LogCapture log;
            raise();
            const bool expected = std::find(c.plays.begin(), c.plays.end(), event) != c.plays.end();
            EXPECT_EQ(source.IsPlaying(), expected)
                << static_cast<int>(c.trigger) << " on " << static_cast<int>(event);
            EXPECT_EQ(log.Count(LogLevelKind::Info, "Play sound"), expected ? 1 : 0);
        }
    }
    // A canvas whose trigger was never set plays on press.
    EXPECT_EQ(engine.CreateNode("Fresh").AddComponent<UIPlaySoundCanvas>().trigger, T::OnPress);
}

}  // namespace
}  // namespace ss
