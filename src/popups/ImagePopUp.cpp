/*
 * Fits a picture into the screen and sizes up to three buttons from the result. Awake has to run
 * before Init, since it finds the panel and fills the button list. Init then moves the panel to a
 * free depth, sets the picture and lays out the buttons, in that order because button sizes are
 * read from the fitted picture.
 */
#include "popups/ImagePopUp.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Texture.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Anchor.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/Stretch.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/WidgetRoot.h"
#include "ui/UITextureExtendedMethods.h"

namespace ss {

Node* ImagePopUp::ObjectForOpenCloseAnimation() {
    return Message ? &Message->GetNode() : nullptr;
}

void ImagePopUp::Awake() {
    _buttonsOrderedByPriority = {YesButton, CancelButton, LaterButton};
    Panel* panel = GetNode().GetComponent<Panel>();
    if (!panel) {
        Log::Error("ImagePopUp: the picture popup template '" + GetNode().Name() + "' has no panel");
        // Stopping here also skips the tick subscription and the base class's Awake.
        return;
    }
    _panel = Handle<Panel>(panel);
    EnableDisableAnimationTick.Add(this, &ImagePopUp::OnTick);
    ImagePopUpBase::Awake();
}

void ImagePopUp::Start() {
    for (const Handle<Node>& button : _buttonsOrderedByPriority) {
        if (!button) continue;
        if (BoxCollider* box = button->GetComponent<BoxCollider>()) box->ResizeToWidget();
    }
    if (CloseButton) CloseButton->SetActive(ShowCloseButton);
}

void ImagePopUp::OnTick(float value) {
    if (Widget* background = Background.Get()) background->SetAlpha(MaxAlphaForGrayBackground * value);
}

void ImagePopUp::Init(Texture* texture, int buttonCount) {
    if (Panel* panel = _panel.Get()) {
        panel->SetDepth(Panel::NextFreeDepth());
    } else {
        Log::Error("ImagePopUp: Init needs the popup's panel");
    }
    SetTexture(texture);
    SetButtonsCount(buttonCount);
}

float ImagePopUp::PixelsPerUnit(const Node& node) {
    const WidgetRoot* root = WidgetRoot::Of(node);
    const float scale = std::fabs(node.GetTransform().LossyScale().y) * (root ? root->PixelsPerUnit() : 1.0f);
    // The caller divides by this, so a node scaled to zero yields 1 instead.
    return scale > 0 ? scale : 1.0f;
}

void ImagePopUp::SetTexture(Texture* texture) {
    TextureWidget* message = Message.Get();
    if (!message || !texture) return;
    message->SetTexture(texture);
    message->SetColor(Color::White());
    message->MakePixelPerfect();
    const Vec2 picture = UITextureExtendedMethods::GetScale(*texture);
    message->SetSize(picture);
    // The margin comes from the screen width on both axes: at 5 percent of 1000 pixels, m is 50
    // and the area loses 100 in width and in height.
    const float m = static_cast<float>(Screen::Width()) / 100.0f * static_cast<float>(MarginPercent);
    // The area is screen pixels; the picture's size is in its node's units, which a scaled parent (the
    // game fits its design screen to the window) makes larger or smaller than pixels.
    const Vec2 area = (Stretch::ScreenSize() - Vec2{2 * m, 2 * m}) / PixelsPerUnit(message->GetNode());
    const float k = Stretch::FindScaleCoefficientUniform(area, picture);
    UITextureExtendedMethods::SetScale(message, picture * k);
}

void ImagePopUp::SetButtonsCount(int count) {
    const Vec2 size = Message ? UITextureExtendedMethods::GetScale(*Message) : Vec2{0, 0};
    for (const Handle<Node>& button : _buttonsOrderedByPriority)
        if (button) button->SetActive(false);
    // Must come before the division and the cast below: zero would divide by zero, and a negative
    // count would become a huge unsigned one. The buttons are already hidden by then.
    if (count <= 0) return;
    float width = size.x / static_cast<float>(count);
    if (count == 1) {
        if (Node* yes = YesButton.Get()) {
            if (SpriteWidget* sprite = yes->GetComponent<SpriteWidget>()) sprite->SetPivot(Pivot::Bottom);
            if (Anchor* anchor = yes->GetComponent<Anchor>()) anchor->side = Anchor::Side::Bottom;
        }
        // A lone button takes half the picture's width rather than all of it.
        width /= 2;
    }
    // For a 600x400 picture with three buttons at 20 percent, each is 200 wide and 80 high; the
    // casts below drop fractions.
    const float height = size.y / 100.0f * static_cast<float>(ButtonsHeightInPercents);
    const std::size_t shown =
        std::min<std::size_t>(static_cast<std::size_t>(count), _buttonsOrderedByPriority.size());
    // Buttons appear in the order set in Awake, so a count of 2 shows Yes and Cancel.
    for (std::size_t i = 0; i < shown; ++i) {
        Node* button = _buttonsOrderedByPriority[i].Get();
        if (!button) continue;
        if (SpriteWidget* sprite = button->GetComponent<SpriteWidget>())
            sprite->SetSize(
                {static_cast<float>(static_cast<int>(width)), static_cast<float>(static_cast<int>(height))});
        button->SetActive(true);
    }
}

}  // namespace ss
