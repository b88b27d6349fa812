/*
 * Passes both component types of the more-games page on to their own RegisterType, which enters
 * them in the reflection registry.
 */
#include "promotion/PromotionReflection.h"

#include "promotion/UIMoreGames.h"
#include "promotion/UIMoreGamesItem.h"

namespace ss {

void RegisterPromotionReflection() {
    UIMoreGames::RegisterType();
    UIMoreGamesItem::RegisterType();
}

}  // namespace ss
