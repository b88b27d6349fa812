/*
 * Builds the more-games page from the catalog and shows a short notice when a store page cannot be
 * opened. Init reads the related and other apps and adds one item node for each, which then
 * carries its own icon, link and label. While the page is enabled it listens for addresses that
 * failed to open; each failure shows the notice and starts a routine that hides it again. The
 * listener id and the routine id are the state that ties these steps together, and 0 in either
 * means that none is held.
 */
#include "promotion/UIMoreGames.h"

#include "effects/NodeExtendetMethods.h"
#include "platform/canvas/EventSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "promotion/AppData.h"
#include "promotion/UIMoreGamesItem.h"

namespace ss {

UIMoreGames::UIMoreGames() = default;

void UIMoreGames::RegisterType() {
    Reflection::Register<UIMoreGames>("UIMoreGames")
        .Member<std::vector<Handle<Sprite>>>("Icons", &UIMoreGames::Icons, true)
        .Method("EnableForCustomLoading", [](UIMoreGames& m) { m.EnableForCustomLoading(); })
        .Method("DisableForCustomLoading", [](UIMoreGames& m) { m.DisableForCustomLoading(); });
}

void UIMoreGames::Init(bool /*showAllInOne*/) {
    const std::vector<AppBuildData> related = AppData::GetRelatedApps();
    const std::vector<AppBuildData> other = AppData::GetOtherApps();
    // Without catalog data for this app the button is left as the template set it up.
    if (const std::optional<AppBuildData> tilebay = TilebayData()) {
        Log::Info("Showing tilebay");
        if (UIMoreGamesItem* button = IKAButton.Get()) {
            button->SetIcon(tilebay->Icon);
            button->SetLink(tilebay->Id);
        }
    }
    // One counter runs through both lists, so names stay unique: two related and three other apps
    // give "Item 1" to "Item 5", with the first of the other apps at 3.
    int index = 1;
    for (std::size_t i = 0; i < related.size(); ++i) AddItem(index++, related[i], i + 1 == related.size());
    for (std::size_t i = 0; i < other.size(); ++i) AddItem(index++, other[i], i + 1 == other.size());
}

void UIMoreGames::AddItem(int itemIndex, const AppBuildData& app, bool /*isLast*/) {
    Node* node = NodeExtendetMethods::AddChild(ItemsList.Get(), ItemTemplate, false);
    if (!node) return;
    node->SetName("Item " + std::to_string(itemIndex));
    if (UIMoreGamesItem* item = node->GetComponent<UIMoreGamesItem>()) {
        item->SetIcon(app.Icon);
        item->SetLink(app.Id);
        // A child who cannot read yet knows an app by its picture; a parent looks for its name.
        item->SetLabel(app.Name);
    }
}

void UIMoreGames::OnEnable() {
    if (Node* notice = CannotOpenNotice.Get()) notice->SetActive(false);
    // The listener captures a handle instead of the bare pointer, so a call that finds the page
    // gone does nothing.
    notOpened =
        Application::UrlNotOpened().Add([self = Handle<UIMoreGames>(*this)](const std::string& address) {
            if (UIMoreGames* page = self.Get()) page->ShowCannotOpen(address);
        });
}

void UIMoreGames::OnDisable() {
    Application::UrlNotOpened().Remove(notOpened);
    notOpened = 0;
    hiding = 0;  // the node's routines stop with it
}

void UIMoreGames::ShowCannotOpen(const std::string& /*address*/) {
    Node* notice = CannotOpenNotice.Get();
    if (!notice) return;
    notice->SetActive(true);
    // A new failure restarts the wait: with 4 seconds set, failures at 0 and 3 seconds keep the
    // notice up until 7, where the first routine would have hidden it at 4.
    if (hiding != 0) StopRoutine(hiding);
    hiding = StartRoutine(HideNoticeLater());
}

Routine UIMoreGames::HideNoticeLater() {
    co_await WaitForSeconds{noticeSeconds};
    // Cleared before the routine ends, so the next failure does not try to stop a routine that has
    // already run out.
    hiding = 0;
    if (Node* notice = CannotOpenNotice.Get()) notice->SetActive(false);
}

void UIMoreGames::EnableForCustomLoading() {
    Node* spare = ReserveEventSystem.Get();
    // Off while the page wakes, so that the spare itself never counts as the scene's event system.
    if (spare) spare->SetActive(false);
    GetNode().SetActive(true);
    // Decided anew at each showing, because the scene underneath may or may not bring its own
    // event system.
    if (spare) spare->SetActive(EventSystem::Current() == nullptr);
}

void UIMoreGames::DisableForCustomLoading() {
    if (Node* spare = ReserveEventSystem.Get()) spare->SetActive(false);
    GetNode().SetActive(false);
}

}  // namespace ss
