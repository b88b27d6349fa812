/*
 * Checks that a spark effect follows the progress bar's newest star, and that a celebration shows
 * its effects for a limited time. The sparkle tests change the bar, step the engine once so the
 * watcher can react, then look at the effect's parent node and particle count. The celebration
 * test builds its own controller and looks its effects up by name in the tree.
 */
#include "GameFixture.h"
#include "effects/ParticleEffect.h"
#include "game/Progressbar.h"
#include "game/StarSparkle.h"
#include "game/ToonEffectController.h"
#include "game/scene/CelebrationEffects.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {
namespace {

// The three pointers own nothing; they point at components in the node tree under root. The bar
// and the effect are built before the watcher, because the watcher's setup takes handles to both.
class StarSparkleTest : public GameFixture {
  protected:
    StarSparkleTest() {
        bar = &Build<Progressbar>(*root, "Stars", [](Progressbar& p) {
            p.fullStarName = "star_full";
            p.emptyStarName = "star_empty";
            for (int i = 0; i < 5; ++i)
                p.uiSprites.emplace_back(
                    p.GetNode().CreateChild("Star" + std::to_string(i)).AddComponent<SpriteWidget>());
        });
        bar->ClearProgress();
        effect = &CelebrationEffects::Sparkle(bar->GetNode(), 6);
        sparkle = &Build<StarSparkle>(bar->GetNode(), "Watcher", [this](StarSparkle& s) {
            s.progressbar = Handle<Progressbar>(*bar);
            s.sparkle = Handle<Effect>(*effect);
        });
        // One frame passes over the cleared bar, so each test starts with the watcher having seen
        // no lit star.
        engine.Step(1.0f / 60);
    }
    const ParticleEmitter& Sparks() const { return *effect->GetNode().GetComponent<ParticleEmitter>(); }

    Progressbar* bar = nullptr;
    ParticleEffect* effect = nullptr;
    StarSparkle* sparkle = nullptr;
};

TEST_F(StarSparkleTest, TheStarThatLightsSparklesAndOnlyIt) {
    bar->PrintProgress(1);
    engine.Step(1.0f / 60);
    EXPECT_EQ(effect->GetNode().Parent()->Name(), "Star0");
    EXPECT_GT(Sparks().ParticleCount(), 0);
    Wait(1);
    EXPECT_EQ(Sparks().ParticleCount(), 0);  // a short sparkle
    bar->PrintProgress(2);
    engine.Step(1.0f / 60);
    EXPECT_EQ(effect->GetNode().Parent()->Name(), "Star1");
    EXPECT_EQ(sparkle->LitCount(), 2);
}

// Both jumps, from 0 to 4 stars and from 4 back to 0, must leave the particle count at zero.
TEST_F(StarSparkleTest, StarsRestoredTogetherOrClearedDoNotSparkle) {
    bar->PrintProgress(4);  // a restored game: four at once
    engine.Step(1.0f / 60);
    EXPECT_EQ(Sparks().ParticleCount(), 0);
    bar->ClearProgress();
    engine.Step(1.0f / 60);
    EXPECT_EQ(Sparks().ParticleCount(), 0);
}

TEST_F(StarSparkleTest, CelebrationShowsItsEffectsTemplateForItsTime) {
    ToonEffectController& toon = Build<ToonEffectController>(*root, "Toon", [](ToonEffectController& t) {
        t.TimeToShow = 2;
        t.effectsTemplate = &CelebrationEffects::Template();
    });
    toon.SetActiveList();
    Node* effects = toon.GetNode().Find("CelebrationEffects");
    ASSERT_NE(effects, nullptr);
    const ParticleEmitter* rain = effects->Find("Confetti")->GetComponent<ParticleEmitter>();
    EXPECT_TRUE(rain->IsEmitting());  // played when created
    EXPECT_GT(rain->ParticleCount(), 0);
    // The wait outlasts TimeToShow by 0.1 s. The effects are gone from the tree afterwards, so the
    // pointers taken above must not be used again and the nodes are looked up anew.
    Wait(2.1f);
    EXPECT_EQ(toon.GetNode().Find("CelebrationEffects"), nullptr);
    toon.SetActiveList();  // a second celebration gets fresh effects
    ASSERT_NE(toon.GetNode().Find("CelebrationEffects"), nullptr);
    EXPECT_TRUE(
        toon.GetNode().Find("CelebrationEffects/Confetti")->GetComponent<ParticleEmitter>()->IsEmitting());
}

}  // namespace
}  // namespace ss
