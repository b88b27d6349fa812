// The motion kit where it runs every frame: a frame of the celebration with its confetti (headless, and
// drawn by the software renderer at 1280x800), the animator, the particle emitter's own step, and the
// strip's fixed step with its spring pulling the row back.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "animation/StripItem.h"
#include "animation/StripManager.h"
#include "game/ToonEffectController.h"
#include "game/scene/CelebrationEffects.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/scene/StartupScene.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SpringJoint2D.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontCache.h"
#include "platform/render/SdlRenderer.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"
#include "tasks/DataManager.h"
#include "tasks/PlayerInfo.h"

namespace {

using namespace ss;

constexpr int kCelebrationFrames = 180;  // 3 s: the game's celebration time

/// The game itself, started as the executable starts it, with its celebration (six sprite-sheet stars,
/// the blocker, and the effects template with its confetti and sound) replayed every three seconds over
/// the game page.
struct CelebrationScene {
    Engine engine;
    DrawList list;
    ToonEffectController* toon = nullptr;
    int frame = 0;
    double particles = 0;
    int peak = 0;

    /// `withEffects` false: the celebration without its effects template, for comparison.
    explicit CelebrationScene(bool withEffects = true) {
        Log::SetEchoToStderr(false);
        Screen::SetSize(1280, 800);
        Preferences::Use(std::make_unique<MemoryPreferencesStore>());
        PlayerInfo::ResetInstance();
        DataManager::ResetInstance();
        Audio::Open(false);
        StartupScene::Load(engine);
        for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60);  // the game page is up
        toon = GameSceneBuilder::LastParts().toonEffectController.Get();
        if (toon && !withEffects) toon->effectsTemplate = nullptr;
    }
    ~CelebrationScene() {
        Audio::Close();
        DataManager::ResetInstance();
        PlayerInfo::ResetInstance();
        Preferences::Use(nullptr);
        AssetStore::Clear();
        FontCache::Clear();
        Resources::Reset();
        Screen::Reset();
    }
    void Frame() {
        if (toon && frame % kCelebrationFrames == 0) toon->SetActiveList();
        ++frame;
        engine.Step(1.0f / 60);
        WidgetRoot::BuildSceneDrawList(list);
        int alive = 0;
        for (ParticleEmitter* e : engine.FindComponents<ParticleEmitter>()) alive += e->ParticleCount();
        particles += alive;
        peak = std::max(peak, alive);
    }
    void Report(benchmark::State& state) const {
        state.counters["particles"] = frame ? particles / frame : 0;
        state.counters["peak"] = peak;
        state.counters["commands"] = static_cast<double>(list.Commands().size());
    }
};

void BM_CelebrationFrame(benchmark::State& state) {
    CelebrationScene scene;
    if (!scene.toon) {
        state.SkipWithError("no celebration in the game scene");
        return;
    }
    for (auto _ : state) {
        scene.Frame();
        benchmark::DoNotOptimize(scene.list.Commands().data());
    }
    scene.Report(state);
}
BENCHMARK(BM_CelebrationFrame)->Unit(benchmark::kMicrosecond);

void BM_CelebrationFrameSoftware(benchmark::State& state) {
    CelebrationScene scene(state.range(0) != 0);
    auto renderer = SdlRenderer::CreateOffscreen(1280, 800);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) {
        scene.Frame();
        renderer->Begin(scene.list.clearColor);
        renderer->Draw(scene.list);
        renderer->Present();
    }
    scene.Report(state);
}
BENCHMARK(BM_CelebrationFrameSoftware)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

/// An animator playing a looped clip of a hand: position, scale, alpha and rotation curves on a child,
/// with an event per pass; `state.range(0)` such animators stepped per frame.
void BM_AnimatorFrame(benchmark::State& state) {
    Engine engine;
    auto clip = std::make_shared<AnimationClip>();
    clip->loop = true;
    clip->length = 1.2f;
    clip->Curve("Picture", AnimatedProperty::PositionX, AnimationCurve::Polyline({{0, -160}, {1.1f, 160}}))
        .Curve("Picture", AnimatedProperty::ScaleX,
               AnimationCurve::Polyline({{0, 1}, {0.3f, 0.85f}, {1.2f, 1}}))
        .Curve("Picture", AnimatedProperty::ScaleY,
               AnimationCurve::Polyline({{0, 1}, {0.3f, 0.85f}, {1.2f, 1}}))
        .Curve("Picture", AnimatedProperty::ColorA, AnimationCurve::Polyline({{0, 0}, {0.2f, 1}, {1.2f, 0}}))
        .Curve("Picture", AnimatedProperty::RotationZ, AnimationCurve::Polyline({{0, -10}, {1.2f, 10}}))
        .Event(1.2f, "Finished");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("hand_swipe", clip);
    for (int i = 0; i < state.range(0); ++i) {
        Node& hand = engine.CreateNode("Hand" + std::to_string(i));
        hand.CreateChild("Picture").AddComponent<SpriteWidget>();
        hand.AddComponent<Animator>().controller = controller;
    }
    for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(BM_AnimatorFrame)->Arg(1)->Arg(10);

/// A looping emitter kept at `count` living particles; one frame's step and its draw commands.
void BM_ParticleEmitterFrame(benchmark::State& state) {
    Engine engine;
    ParticleEmitter& e = CelebrationEffects::ConfettiRain(engine.CreateNode("Rain"), 1);
    e.looping = true;
    e.bursts.clear();
    e.lifetimeMin = e.lifetimeMax = 2;
    e.rate = static_cast<float>(state.range(0)) / 2;
    e.maxParticles = static_cast<int>(state.range(0)) + 10;
    e.Play();
    for (int i = 0; i < 150; ++i) e.Simulate(1.0f / 60);
    DrawList list;
    WidgetDrawContext context;
    for (auto _ : state) {
        e.Simulate(1.0f / 60);
        list.Clear();
        e.Fill(list, context);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["particles"] = e.ParticleCount();
}
BENCHMARK(BM_ParticleEmitterFrame)->Arg(100)->Arg(400)->Arg(1000);

/// The strip's fixed step: 22 items, the border check, and the physics world with the left spring
/// pulling the released row back; the row is pulled out again whenever it has come home.
void BM_StripFixedStep(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    Screen::SetSize(1280, 800);
    Engine engine;
    Node& ui = engine.CreateNode("UI Root");
    ui.AddComponent<WidgetRoot>();
    ui.AddComponent<WidgetCamera>();
    Node& managerNode = ui.CreateChild("Strip");
    managerNode.SetActive(false);
    Node& row = managerNode.CreateChild("Row");
    Rigidbody2D& body = row.AddComponent<Rigidbody2D>();
    body.gravityScale = 0;
    body.linearDrag = 1;
    body.SetKinematic(true);
    for (int i = 0; i < 22; ++i) {
        Node& item = row.CreateChild("Item" + std::to_string(i));
        item.AddComponent<BoxCollider>().size = {190, 200, 0};
        item.AddComponent<StripItem>();
    }
    StripManager& m = managerNode.AddComponent<StripManager>();
    m.Strip = Handle<Node>(row);
    m.AutoCorrectingPoint = Handle<Node>(managerNode.CreateChild("Point"));
    for (auto* spring : {&m.LeftSpring, &m.RightSpring}) {
        SpringJoint2D& s = managerNode.CreateChild("Spring").AddComponent<SpringJoint2D>();
        s.connectedBody = Handle<Rigidbody2D>(body);
        s.frequency = 2.5f;
        s.dampingRatio = 1;
        s.SetEnabled(false);
        *spring = Handle<SpringJoint2D>(s);
    }
    m.ScaleCoeffForDrag = 1;
    managerNode.SetActive(true);
    m.Redraw();
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % 100 == 0) row.GetTransform().SetLocalPosition({300, 0, 0});  // pulled past the end
        engine.Step(Time::kFixedDelta);  // one fixed step (and the frame around it)
    }
    state.counters["springOn"] = m.LeftSpring->Enabled() ? 1 : 0;
    Screen::Reset();
}
BENCHMARK(BM_StripFixedStep);

}  // namespace
