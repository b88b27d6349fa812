#pragma once
// One counting check box: a tap colours it with the colour chosen on the paint manager, or uncolours it.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/widgets/ITouchHandler.h"
#include "tasks/CheckBoxColor.h"

namespace ss {

class PaintManager;
class SpriteWidget;

class CheckBoxItem : public Component, public ITouchHandler {
    SS_COMPONENT(CheckBoxItem)
    CheckBoxItem();

    // Set when the scene is built, before the node is first activated.
    Handle<SpriteWidget> _uiSprite;
    Handle<PaintManager> paintManager;
    std::string defaultSpriteName;
    std::string redSpriteName;
    std::string greenSpriteName;

    /// The colour last chosen on the paint manager.
    CheckBoxColor checkBoxColor = CheckBoxColor::Grey;

    void SetColorHandler(CheckBoxColor c);
    /// The tap: uncolours a coloured box, colours an uncoloured one.
    void OnClick() override;
    /// Colours the box with the chosen colour (nothing while none is chosen).
    void Paint();
    /// Uncolours the box.
    void Clear();
    /// The colour the box shows: Grey while uncoloured.
    CheckBoxColor Shown() const;
    /// Shows `colour` whatever colour is chosen (Grey uncolours): puts back a box as it was.
    void Show(CheckBoxColor colour);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ShowSprite(const std::string& name);
    const std::string* ColouredSprite() const;
};

}  // namespace ss
