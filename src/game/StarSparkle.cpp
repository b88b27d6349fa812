/*
 * Polls the bar after each frame's updates and compares the number of full stars with the last
 * count, so the bar needs no call back to this component.
 */
#include "game/StarSparkle.h"

#include "effects/Effect.h"
#include "game/GameReflection.h"
#include "game/Progressbar.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {

StarSparkle::StarSparkle() = default;

void StarSparkle::RegisterType() {
    auto type = Reflection::Register<StarSparkle>("StarSparkle");
    game_reflection::ComponentRef(type, "progressbar", &StarSparkle::progressbar);
    game_reflection::ComponentRef(type, "sparkle", &StarSparkle::sparkle);
}

void StarSparkle::LateUpdate() {
    const Progressbar* bar = progressbar.Get();
    if (!bar) return;
    int full = 0;
    SpriteWidget* newest = nullptr;
    for (const auto& handle : bar->uiSprites) {
        SpriteWidget* star = handle.Get();
        if (!star || star->SpriteName() != bar->fullStarName) continue;
        ++full;
        newest = star;
    }
    const int before = lit;
    lit = full;
    // With 2 lit before, 3 now full sparkles at the last full star in list order; 4, a drop or an
    // unchanged count is only stored.
    if (before < 0 || full != before + 1 || !newest) return;
    if (Effect* e = sparkle.Get()) e->Play(&newest->GetNode(), Vec3::Zero());
}

}  // namespace ss
