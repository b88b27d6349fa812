/*
 * Builds the parents' page under the application node and a button in the settings menu that
 * navigates to it. The returned node carries the panel and the PageBase, while the ParentsPage
 * component sits on the settings frame's helper node, where the scene builder looks it up to link
 * further pages.
 */
#include "game/scene/ParentsPageBuilder.h"

#include "game/ControllButtons.h"
#include "game/Localized.h"
#include "game/ParentsOptions.h"
#include "game/ParentsPage.h"
#include "game/scene/SceneKit.h"
#include "platform/core/Node.h"
#include "platform/widgets/Panel.h"
#include "shell/PageBase.h"
#include "shell/UIButtonNavigateTo.h"
#include "ui/KitArt.h"
#include "ui/SettingsHelper.h"
#include "ui/SettingsTemplates.h"

namespace ss {
namespace {

constexpr Vec2 kPageSize{860, 740};
constexpr int kDepth = 40;

}  // namespace

Node& ParentsPageBuilder::Build(Node& app, Node& menu) {
    // Done while the scene is built, so the volume option takes effect even if this page is never
    // opened.
    ParentsOptions::Instance().ApplySoundVolume();

    Node& page = app.CreateChild("ParentsPage");
    page.AddComponent<Panel>().SetDepth(kDepth);
    SettingsHelper& helper = SettingsTemplates::AddSettingsFrame(page, kPageSize, kDepth + 1);
    ParentsPage& parents = helper.GetNode().AddComponent<ParentsPage>();
    parents.helper = Handle<SettingsHelper>(helper);
    page.AddComponent<PageBase>();

    Node& button =
        SceneKit::Button(menu, "Parents", KitArt::KitAtlas(), "parents", {-175, 175}, 4, nullptr, "");
    button.GetTransform().SetLocalScale({1.25f, 1.25f, 1});
    Localized::Caption(SceneKit::Caption(button, Tr("Grown-ups"), 62, 24));
    button.AddComponent<UIButtonNavigateTo>().TargetPanel = Handle<Node>(page);
    button.SetActive(false);  // shown with the settings menu
    // The button starts hidden, so it has to join the menu's list to be shown with the others.
    // That list belongs to the menu's parent; if the parent has no ControllButtons, the button is
    // not registered.
    if (Node* controls = menu.Parent())
        if (auto* buttons = controls->GetComponent<ControllButtons>())
            buttons->menuButtons.emplace_back(button);
    return page;
}

}  // namespace ss
