/*
 * Opens the more-games page, building it from the entry's template on first use and reusing it
 * afterwards. Open checks the entry, template and navigation controller before it creates
 * anything, then hands the page's link to the controller.
 */
#include "game/MoreGamesOpener.h"

#include "effects/NodeExtendetMethods.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/Reflection.h"
#include "promotion/UIMoreGames.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationControllerBase.h"
#include "shell/PageBase.h"

namespace ss {

MoreGamesOpener::MoreGamesOpener() = default;

void MoreGamesOpener::RegisterType() {
    Reflection::Register<MoreGamesOpener>("MoreGamesOpener").Method("Open", [](MoreGamesOpener& o) {
        o.Open();
    });
}

UIMoreGames* MoreGamesOpener::Page() const {
    return page.Get();
}

void MoreGamesOpener::Open() {
    EntryPointBase* entry = EntryPointBase::Current.Get();
    const auto& controller = EntryPointBase::NavigationController;
    if (!entry || !entry->MoreGamesTemplate || !controller) {
        Log::Error("MoreGamesOpener: there is no more-games template or no navigation");
        return;
    }
    UIMoreGames* games = page.Get();
    // Also true when a page made earlier has since been destroyed, in which case a new one is
    // built.
    if (!games) {
        Node* node = NodeExtendetMethods::AddChild(&entry->GetNode(), entry->MoreGamesTemplate, false);
        games = node ? node->GetComponent<UIMoreGames>() : nullptr;
        PageBase* target = node ? node->GetComponent<PageBase>() : nullptr;
        if (!games || !target) {
            Log::Error("MoreGamesOpener: the more-games template has no page");
            // Removes the unusable node, so a failed attempt leaves nothing in the scene and the
            // next Open starts afresh.
            if (node) NodeExtendetMethods::Destroy(node);
            return;
        }
        node->SetActive(false);  // navigation shows it
        games->Init();
        // Stored only after both components were found, which is why the PageBase lookup below is
        // used without a test.
        page = Handle<UIMoreGames>(games);
    }
    PageBase* target = games->GetNode().GetComponent<PageBase>();
    games->EnableForCustomLoading();
    controller->NavitageTo(target->GetLink());
}

}  // namespace ss
