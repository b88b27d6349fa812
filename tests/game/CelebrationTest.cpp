/*
 * Follows one celebration from SetActiveList to its end: the effects, the sound callback, the
 * blocking node and the shared someWindowOpen flag are switched together and, once TimeToShow has
 * passed, all but the sound are switched back. The second test covers a controller with no
 * effects, where the flag is set but no sound plays.
 */
#include <vector>

#include "GameFixture.h"
#include "game/ToonEffectController.h"
#include "platform/anim/SpriteSheetAnimation.h"

namespace ss {
namespace {

class CelebrationTest : public GameFixture {};

TEST_F(CelebrationTest, AnimationsPlayTogetherWithOneSoundForTheirTimeWhileTouchesAreBlocked) {
    Node& block = root->CreateChild("Block");
    block.SetActive(false);
    int sounds = 0;
    ToonEffectController& toon = Build<ToonEffectController>(*root, "Toon", [&](ToonEffectController& t) {
        for (int i = 0; i < 3; ++i) {
            Node& n = t.GetNode().CreateChild("Effect");
            SpriteSheetAnimation& a = n.AddComponent<SpriteSheetAnimation>();
            // Both the component and its node start off, so IsActiveAndEnabled later proves that
            // SetActiveList turned on the two of them.
            a.SetEnabled(false);
            n.SetActive(false);
            t.EffectsCollection.emplace_back(a);
        }
        t.blockCollider = Handle<Node>(block);
        t.TimeToShow = 2;
        t.PlaySound = [&] { ++sounds; };
    });
    EXPECT_EQ(toon.TimeToShowEffect(), 2);
    toon.SetActiveList();
    EXPECT_EQ(sounds, 1);
    EXPECT_TRUE(notification->someWindowOpen);
    EXPECT_TRUE(block.ActiveSelf());
    for (const auto& e : toon.EffectsCollection) EXPECT_TRUE(e->IsActiveAndEnabled());
    // The checks at 1.9 s and 2.1 s bracket the 2 s of TimeToShow.
    Wait(1.9f);
    EXPECT_TRUE(notification->someWindowOpen);  // the page's back key and next task wait
    Wait(0.2f);
    EXPECT_FALSE(notification->someWindowOpen);
    EXPECT_FALSE(block.ActiveSelf());
    for (const auto& e : toon.EffectsCollection) {
        EXPECT_FALSE(e->Enabled());
        EXPECT_FALSE(e->GetNode().ActiveSelf());
    }
}

TEST_F(CelebrationTest, EmptyCollectionPlaysNothingAndLeavesTheFlagSet) {
    int sounds = 0;
    ToonEffectController& toon = Build<ToonEffectController>(
        *root, "Toon", [&](ToonEffectController& t) { t.PlaySound = [&] { ++sounds; }; });
    toon.SetActiveList();
    Wait(2);
    EXPECT_EQ(sounds, 0);
    EXPECT_TRUE(notification->someWindowOpen);
}

}  // namespace
}  // namespace ss
