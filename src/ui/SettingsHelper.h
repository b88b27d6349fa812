#pragma once
// The widget-toolkit settings page: controls stacked in SettingsList inside a vertical scroll view,
// scaled so that the rows fill the width of Background, the first row's top 5 % of the screen height
// below the top edge. Dragging on a control, or on a page node with drag-to-scroll handling, scrolls the
// list.
//
// Screen sizes here are measured in the helper's local units (screen pixels divided by the scale above
// it), so a page under a scaled root lays out as one under a pixel-true root.

#include "platform/core/Handle.h"
#include "ui/SettingsHelperBase.h"

namespace ss {

class ObjectTemplate;
class ScrollView;
class SpriteWidget;

class SettingsHelper : public SettingsHelperBase {
    SS_COMPONENT(SettingsHelper)

    /// The scroll view the list lives in; its node's panel clips the page.
    Handle<ss::ScrollView> ScrollView;
    /// Its width is the page width.
    Handle<SpriteWidget> Background;
    // The row templates (not owned; they outlive the helper).
    const ObjectTemplate* CheckboxTemplate = nullptr;
    const ObjectTemplate* SliderTemplate = nullptr;
    const ObjectTemplate* TitleTemplate = nullptr;
    const ObjectTemplate* RedirectTemplate = nullptr;
    const ObjectTemplate* RadioButtonsGroupTemplate = nullptr;
    const ObjectTemplate* ButtonSimpleTemplate = nullptr;

    /// The screen's size in this helper's local units.
    Vec2 ScreenSizeInLocalUnits() const;

  protected:
    void OnCreate() override;
    void InitComponent(Node& control) override;
    void Start() override;
};

}  // namespace ss
