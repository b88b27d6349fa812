/*
 * Gives one app's item its picture and name, and leads a touch to the app's store page. The page
 * sets icon, link and label after creating the item; the link is only stored until GoToStore hands
 * it to the native bridge. Icons are looked up by name in the template's prototype, so the lookup
 * depends on the current entry point and not on the page that holds the item.
 */
#include "promotion/UIMoreGamesItem.h"

#include "platform/assets/ObjectTemplate.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Node.h"
#include "platform/reflect/Reflection.h"
#include "promotion/UIMoreGames.h"
#include "shell/EntryPointBase.h"

namespace ss {
namespace {

/// The icons of the more-games template itself, or nullptr without an entry or a template.
const std::vector<Handle<Sprite>>* TemplateIcons() {
    const EntryPointBase* entry = EntryPointBase::Current.Get();
    if (!entry || !entry->MoreGamesTemplate) return nullptr;
    const UIMoreGames* page = entry->MoreGamesTemplate->Prototype().GetComponentInChildren<UIMoreGames>(true);
    return page ? &page->Icons : nullptr;
}

}  // namespace

UIMoreGamesItem::UIMoreGamesItem() = default;

void UIMoreGamesItem::RegisterType() {
    // The field goes through Link and SetLink, so reflection and code share the one stored id.
    Reflection::Register<UIMoreGamesItem>("UIMoreGamesItem")
        .Field<std::string>(
            "appId", [](const UIMoreGamesItem& i) { return i.Link(); },
            [](UIMoreGamesItem& i, const std::string& v) { i.SetLink(v); })
        .Method("GoToStore", [](UIMoreGamesItem& i) { i.GoToStore(); });
}

void UIMoreGamesItem::Start() {
    plugin = &plugins.GetNativePlugin();
}

void UIMoreGamesItem::SetIcon(const std::string& iconName) {
    Sprite* found = nullptr;
    // The first sprite with the name wins; empty handles in the list are skipped.
    if (const std::vector<Handle<Sprite>>* icons = TemplateIcons())
        for (const Handle<Sprite>& icon : *icons)
            if (icon && icon->Name() == iconName) {
                found = icon.Get();
                break;
            }
    Image* image = Icon.Get();
    if (!image) return;
    // An unknown name passes nullptr here, which clears the old picture, and the node is still
    // renamed.
    image->SetSprite(found);
    image->GetNode().SetName(iconName);
}

void UIMoreGamesItem::SetLabel(const std::string& text) {
    if (Text* label = Label.Get()) label->SetText(text);
}

void UIMoreGamesItem::GoToStore() {
    // Start may not have run before the first touch, so the bridge is fetched here if needed; the
    // factory member owns it and the pointer only borrows it.
    if (!plugin) plugin = &plugins.GetNativePlugin();
    plugin->ShowOtherApp(_appId);
}

}  // namespace ss
