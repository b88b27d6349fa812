/*
 * Shows a count as a row of stars by swapping sprite names, and empties the row when the player's
 * progress raises its reset event. Start subscribes and OnDestroy unsubscribes, linked by the
 * stored listener id.
 */
#include "game/Progressbar.h"

#include "game/GameReflection.h"
#include "platform/widgets/SpriteWidget.h"
#include "tasks/PlayerInfo.h"

namespace ss {

Progressbar::Progressbar() = default;

void Progressbar::RegisterType() {
    auto type = Reflection::Register<Progressbar>("Progressbar");
    game_reflection::ComponentList(type, "uiSprites", &Progressbar::uiSprites);
    type.Member<std::string>("fullStarName", &Progressbar::fullStarName)
        .Member<std::string>("emptyStarName", &Progressbar::emptyStarName)
        .Method("ClearProgress", [](Progressbar& p) { p.ClearProgress(); });
}

void Progressbar::Start() {
    // The listener holds this bar weakly: the player's progress outlives the scene.
    resetListener = PlayerInfo::Instance().Reseted.Add([self = Handle<Progressbar>(*this)] {
        if (Progressbar* bar = self.Get()) bar->ClearProgress();
    });
}

void Progressbar::OnDestroy() {
    // An id of 0 means nothing was subscribed, as when Start never ran.
    if (resetListener != 0) PlayerInfo::Instance().Reseted.Remove(resetListener);
    resetListener = 0;
}

void Progressbar::PrintProgress(int count) {
    for (std::size_t i = 0; i < uiSprites.size(); ++i) {
        SpriteWidget* star = uiSprites[i].Get();
        if (!star) continue;
        // Signed, so that a negative count compares as less than every index and empties the whole
        // row. With 5 stars and a count of 2, stars 0 and 1 turn full, 2 is untouched, 3 and 4
        // turn empty.
        const auto index = static_cast<long long>(i);
        if (index < count)
            star->SetSpriteName(fullStarName);
        else if (index > count)
            star->SetSpriteName(emptyStarName);
    }
}

void Progressbar::ClearProgress() {
    for (const auto& handle : uiSprites)
        if (SpriteWidget* star = handle.Get()) star->SetSpriteName(emptyStarName);
}

}  // namespace ss
