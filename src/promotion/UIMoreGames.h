#pragma once
// The more-games page drawn with the canvas widgets: one item per app under `ItemsList`, named "Item "
// and its number, with the icon from the template's own `Icons`; the all-in-one app on `IKAButton`. It
// brings a spare event system for scenes that have none.
//
// Set when the template is built: ItemsList, ItemTemplate, Icons, IKAButton, ReserveEventSystem.

#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"
#include "promotion/UIMoreGamesBase.h"

namespace ss {

class UIMoreGamesItem;

class UIMoreGames : public UIMoreGamesBase {
    SS_COMPONENT(UIMoreGames)
    UIMoreGames();

    Handle<Node> ItemsList;
    /// The icon sprites; an app's icon is the sprite named like the catalog's "icon".
    std::vector<Handle<Sprite>> Icons;
    Handle<UIMoreGamesItem> IKAButton;
    Handle<Node> ReserveEventSystem;
    /// Shown for a few seconds when an app's page could not be opened (no browser or store on this
    /// device); hidden otherwise. Optional.
    Handle<Node> CannotOpenNotice;
    float noticeSeconds = 4;

    using UIMoreGamesBase::Init;
    /// Fills the page from the catalog (the argument is not used).
    void Init(bool showAllInOne) override;
    void AddItem(int itemIndex, const AppBuildData& app, bool isLast) override;
    /// This page shows no section titles.
    void AddHeader(const std::string&, int) override {}
    /// This page shows no gaps.
    void AddEmptySpace() override {}

    /// Shows the page, with the spare event system on exactly when the scene has no current one.
    void EnableForCustomLoading();
    /// Switches the spare event system off, then hides the page.
    void DisableForCustomLoading();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowCannotOpen(const std::string& address);
    Routine HideNoticeLater();
    ListenerId notOpened = 0;
    RoutineId hiding = 0;
};

}  // namespace ss
