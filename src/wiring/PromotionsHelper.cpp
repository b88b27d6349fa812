/*
 * Handles one back press by either putting the picture popup of a single promotion on the page or
 * going back. PreparePromotion walks the entry's promos in order and passes the first eligible
 * one, with both build names of the current store, to ShowPromotion, which settles the store id,
 * creates the popup and wires its buttons. The shown flags that the Yes and Cancel handlers set
 * are read again by the next walk.
 */
#include "wiring/PromotionsHelper.h"

#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "popups/ImagePopUpBase.h"
#include "promotion/AppData.h"
#include "promotion/BuildsRelation.h"
#include "promotion/NativePluginFactory.h"
#include "promotion/PromotionContext.h"
#include "resources/ResourcesLoaderBase.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationControl.h"
#include "shell/NavigationControllerBase.h"
#include "shell/OptionsProviderBase.h"
#include "shell/UIButtonLockableBase.h"
#include "shell/UIButtonSimpleBase.h"

namespace ss {
namespace {

void Quit() {
    Log::Info("quit");
    Application::Quit();
}

// Without options the mark is dropped, and IsPromoShown then answers false, so the promo stays
// eligible.
void MarkPromoAsShown(const std::string& promo) {
    if (OptionsProviderBase* options = EntryPointBase::Options) options->MarkPromoAsShown(promo);
}

bool IsPromoShown(const std::string& promo) {
    const OptionsProviderBase* options = EntryPointBase::Options;
    return options && options->IsPromoShown(promo);
}

void GoBack() {
    if (auto& controller = EntryPointBase::NavigationController) controller->GoBack();
}

}  // namespace

void PromotionsHelper::PreparePromotion(NavigationControl& page) {
    NativePluginFactory factory;
    INativePlugin& plugin = factory.GetNativePlugin();
    AppData::GetAllApps();
    const EntryPointBase* entry = EntryPointBase::Current.Get();
    if (entry && entry->ShowPromotion) {
        const std::string build = PromotionContext::BuildName();
        const auto relation = BuildsRelation::AllBuilds().find(build);
        if (relation == BuildsRelation::AllBuilds().end()) {
            Log::Error("PromotionsHelper: the build '" + build + "' is in no store of the catalog");
        } else {
            for (const std::string& promo : entry->Promos) {
                const std::vector<std::string> ids = {AppData::GetFreeVersionId(promo),
                                                      AppData::GetFullVersionId(promo)};
                // A nonzero count from either edition passes the promo over. The flag is read only
                // when the count is zero.
                if (plugin.CountInstalledApps(ids) != 0 || IsPromoShown(promo)) continue;
                ShowPromotion(page, promo, relation->second.Full, relation->second.Free);
                return;
            }
        }
    }
    // Reached with no entry, promotions off, an uncatalogued build or no eligible promo left.
    GoBack();
}

void PromotionsHelper::ShowPromotion(NavigationControl& page, const std::string& promo,
                                     const std::string& fullBuildName, const std::string& liteBuildName) {
    std::optional<AppBuildData> data = AppData::GetAppBuildData(promo, liteBuildName);
    // The lite build's data wins; the full build's is only the fallback.
    if (!data) data = AppData::GetAppBuildData(promo, fullBuildName);
    if (!data) {
        Log::Error("PromotionsHelper: '" + promo + "' has no build data in this store");
        return;
    }
    const std::string storeId = data->RedirectId.empty() ? data->Id : data->RedirectId;

    ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader.get();
    Texture* picture = loader ? loader->Load<Texture>(PicturePrefix + promo) : nullptr;
    // Checked before the popup is created, so a missing picture leaves no empty popup on the page.
    if (!picture) return;
    ImagePopUpBase* popup = page.CreateImagePopUp();
    EntryPointBase* entry = EntryPointBase::Current.Get();
    if (!popup || !entry) return;
    popup->MarginPercent = 5;
    // The three answers are the only ways out of a promotion: no cross.
    popup->ShowCloseButton = false;
    popup->Init(picture, 3);

    if (Node* yesNode = popup->YesButton.Get())
        if (UIButtonSimpleBase* yes = entry->CreateUiButtonLockable(*yesNode)) {
            // A button that is not lockable skips the hold options but still gets its click
            // handler.
            if (auto* lockable = dynamic_cast<UIButtonLockableBase*>(yes)) {
                lockable->UseChildLock = true;
                lockable->ShowBanner = true;
            }
            // The click comes after this call has returned, so the handler owns its factory
            // through the shared pointer; the local one in PreparePromotion is gone by then.
            auto bridge = std::make_shared<NativePluginFactory>();
            yes->Click.Add([promo, storeId, bridge](UIButtonSimpleBase&) {
                // Marked before the store opens, so the flag does not depend on the user coming
                // back.
                MarkPromoAsShown(promo);
                bridge->GetNativePlugin().ShowOtherApp(storeId);
                // The entry is looked up again at click time, because the pointer used for wiring
                // may be stale by then.
                if (EntryPointBase* e = EntryPointBase::Current.Get()) e->SetReturnFromStoreAction(Quit);
            });
        }
    // Sets no flag, so the same promo can be offered at the next back press.
    if (Node* laterNode = popup->LaterButton.Get())
        if (UIButtonSimpleBase* later = entry->CreateUiButtonSimple(*laterNode))
            later->Click.Add([](UIButtonSimpleBase&) { Quit(); });
    if (Node* cancelNode = popup->CancelButton.Get())
        if (UIButtonSimpleBase* cancel = entry->CreateUiButtonSimple(*cancelNode))
            cancel->Click.Add([promo](UIButtonSimpleBase&) {
                MarkPromoAsShown(promo);
                Quit();
            });
}

}  // namespace ss
