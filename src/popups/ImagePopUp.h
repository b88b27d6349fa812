#pragma once
// The widget-toolkit picture popup: `Message` shows the picture fitted inside the screen less a margin;
// the buttons share the picture's width under it.

#include <vector>

#include "popups/ImagePopUpBase.h"

namespace ss {

class Panel;
class TextureWidget;
class Widget;

class ImagePopUp : public ImagePopUpBase {
    SS_COMPONENT(ImagePopUp)

    Handle<Widget> Background;
    /// The picture; its node slides.
    Handle<TextureWidget> Message;

    void OnTick(float value) override;
    using ImagePopUpBase::Init;
    void Init(Texture* texture, int buttonCount) override;
    virtual void SetButtonsCount(int count);
    virtual void SetTexture(Texture* texture);

  protected:
    Node* ObjectForOpenCloseAnimation() override;
    void Awake() override;
    void Start() override;

  private:
    /// Screen pixels per local unit of `node` (its scale and the widget root's).
    static float PixelsPerUnit(const Node& node);

    Handle<Panel> _panel;
    std::vector<Handle<Node>> _buttonsOrderedByPriority;
};

}  // namespace ss
