/*
 * Sets up a scrolling settings page: it registers a template for each kind of control, routes
 * drags to the page's scroll view and fits the list to the background. Start measures the first
 * row to find the scale, so the rows must be in the list by then.
 */
#include "ui/SettingsHelper.h"

#include "platform/core/Screen.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/DragScrollView.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/WidgetRoot.h"
#include "ui/SettingsButtonSimple.h"
#include "ui/SettingsCheckbox.h"
#include "ui/SettingsRadioButtonGroup.h"
#include "ui/SettingsRedirect.h"
#include "ui/SettingsSlider.h"
#include "ui/SettingsTitle.h"

namespace ss {
namespace {

// Drags that begin on a control inside the row have to move the page's list, so each drag handler
// below the node is pointed at it.
void TargetDragHandling(Node& node, const Handle<ss::ScrollView>& scroll) {
    for (DragScrollView* d : node.GetComponentsInChildren<DragScrollView>(true)) d->scrollView = scroll;
}

}  // namespace

void SettingsHelper::OnCreate() {
    RegisterTemplate<SettingsCheckbox>(CheckboxTemplate);
    RegisterTemplate<SettingsSlider>(SliderTemplate);
    RegisterTemplate<SettingsTitle>(TitleTemplate);
    RegisterTemplate<SettingsRedirect>(RedirectTemplate);
    RegisterTemplate<SettingsRadioButtonGroup>(RadioButtonsGroupTemplate);
    RegisterTemplate<SettingsButtonSimple>(ButtonSimpleTemplate);
}

void SettingsHelper::InitComponent(Node& control) {
    TargetDragHandling(control, ScrollView);
}

Vec2 SettingsHelper::ScreenSizeInLocalUnits() const {
    Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (const WidgetRoot* root = WidgetRoot::Of(GetNode())) screen = root->ScreenSizeInUnits();
    const Node* parent = GetNode().Parent();
    // Dividing by the parent's scale turns root units into local ones: 1000 units under a scale of
    // 0.5 are 2000 here. A zero scale leaves its axis undivided.
    const Vec3 scale = parent ? parent->GetTransform().LossyScale() : Vec3{1, 1, 1};
    if (scale.x != 0) screen.x /= scale.x;
    if (scale.y != 0) screen.y /= scale.y;
    return screen;
}

void SettingsHelper::Start() {
    Node* list = SettingsList.Get();
    if (!list) return;
    // Covers only the parent's direct children, this node among them; drag handlers deeper down
    // are left as they are.
    if (Node* parent = GetNode().Parent())
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
            if (auto* d = parent->Child(i).GetComponent<DragScrollView>()) d->scrollView = ScrollView;
    GetNode().GetTransform().SetLocalPosition({0, 0, 0});
    const Vec2 screen = ScreenSizeInLocalUnits();
    if (ScrollView)
        if (Panel* panel = ScrollView->GetNode().GetComponent<Panel>())
            panel->SetClipping({screen.x, 0.9f * screen.y}, {0, 0});
    // Without a row or a background there is nothing to measure, and the list keeps its own scale
    // and position.
    if (list->ChildCount() == 0 || !Background) return;
    const BoxCollider* first = list->Child(0).GetComponent<BoxCollider>();
    if (!first || first->size.x <= 0) return;
    const float bw = Background->Width();
    // Makes a row as wide as the background: 800 over a row of 400 gives k = 2. The check above
    // keeps the divisor positive.
    const float k = bw / first->size.x;
    const float h = screen.y;
    list->GetTransform().SetLocalScale({k, k, 1});
    // With h = 1000, k = 2 and a row 60 high, y is 500 - 60 - 50 = 390. The scaled row reaches 60
    // above that, to 450, which is half of the 900 clip height.
    list->GetTransform().SetLocalPosition({-bw / 2, h / 2 - k * first->size.y / 2 - 0.05f * h, 0});
}

}  // namespace ss
