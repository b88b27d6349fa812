/*
 * Runs the celebration as routines of this component: one Show for each live animation and one
 * ShowEffects for the instantiated template, all with the same wait. SetActiveList marks the
 * window open before they start. Each Show then raises the shared touch blocker, and after its
 * wait lowers it and clears the mark.
 */
#include "game/ToonEffectController.h"

#include "game/GameNotification.h"
#include "game/GameReflection.h"
#include "platform/anim/SpriteSheetAnimation.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/core/Engine.h"

namespace ss {
namespace {

void SetActive(const Handle<Node>& node, bool active) {
    if (Node* n = node.Get()) n->SetActive(active);
}

}  // namespace

ToonEffectController::ToonEffectController() = default;

void ToonEffectController::RegisterType() {
    auto type = Reflection::Register<ToonEffectController>("ToonEffectController");
    game_reflection::ComponentList(type, "EffectsCollection", &ToonEffectController::EffectsCollection);
    game_reflection::NodeRef(type, "blockCollider", &ToonEffectController::blockCollider);
    type.Member<float>("TimeToShow", &ToonEffectController::TimeToShow)
        .Method("SetActiveList", [](ToonEffectController& t) { t.SetActiveList(); });
}

void ToonEffectController::SetActiveList() {
    GameNotification::Instance().someWindowOpen = true;
    bool soundStarted = false;
    for (const auto& effect : EffectsCollection) {
        if (!effect) continue;
        // Every animation plays the same source, so the sound starts once.
        if (!soundStarted && PlaySound) PlaySound();
        soundStarted = true;
        StartRoutine(Show(effect, TimeToShow));
    }
    if (effectsTemplate) {
        Node& effects = effectsTemplate->Instantiate(&GetNode(), false);
        StartRoutine(ShowEffects(Handle<Node>(effects), TimeToShow));
    }
}

// The handle is a by-value parameter, so the coroutine keeps its own copy after SetActiveList has
// returned. It is resolved after the wait, and effects already gone by then are skipped.
Routine ToonEffectController::ShowEffects(Handle<Node> effects, float time) {
    co_await WaitForSeconds{time};
    if (Node* n = effects.Get()) Engine::Current()->Destroy(*n);
}

Routine ToonEffectController::Show(Handle<SpriteSheetAnimation> effect, float time) {
    if (SpriteSheetAnimation* e = effect.Get()) e->GetNode().SetActive(true);
    // The blocker and the window mark are set and cleared outside the null checks, so an animation
    // that disappears during the wait still has them released.
    SetActive(blockCollider, true);
    if (SpriteSheetAnimation* e = effect.Get()) e->SetEnabled(true);
    co_await WaitForSeconds{time};
    if (SpriteSheetAnimation* e = effect.Get()) {
        e->SetEnabled(false);
        e->GetNode().SetActive(false);
    }
    SetActive(blockCollider, false);
    GameNotification::Instance().someWindowOpen = false;
}

}  // namespace ss
