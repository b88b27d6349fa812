/*
 * Lays out and fills the text popup: box size, font sizes, label alignment and button positions.
 * Awake applies fonts and size before the base starts the opening, and Update reapplies the box
 * size, so a new size type shows at the next frame. Setters pass over template parts that are
 * missing. Font setters other than the title's recompute all labels together from the current
 * screen size.
 */
#include "popups/TextPopUp.h"

#include <chrono>

#include "animation/DispatcherTimer.h"
#include "effects/NodeExtendetMethods.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Anchor.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Stretch.h"
#include "platform/widgets/Widget.h"

namespace ss {
namespace {

void SetCaptionSize(Label* caption, Vec2 relativeSize) {
    if (!caption) return;
    if (Stretch* stretch = caption->GetNode().GetComponent<Stretch>()) stretch->relativeSize = relativeSize;
}

Anchor* AnchorOf(Node* node) {
    return node ? node->GetComponent<Anchor>() : nullptr;
}

void SetOffset(Node* button, Vec2 offset) {
    if (Anchor* anchor = AnchorOf(button)) anchor->relativeOffset = offset;
}

}  // namespace

void TextPopUp::Awake() {
    CalculateAndSetFontSizes();
    ApplySize();
    if (CrossCancel) CrossCancel->SetActive(false);
    // Without the slide nothing hides the first frames, so both panels stay transparent for 50 ms
    // and then appear at once. The tick holds handles because a panel may be gone by then, and the
    // timer stops and destroys itself after that one tick.
    if (!AnimateOpenClose) {
        Panel* own = GetNode().GetComponent<Panel>();
        if (own) own->SetAlpha(0);
        if (HeaderPanel) HeaderPanel->SetAlpha(0);
        DispatcherTimer& timer = GetNode().AddComponent<DispatcherTimer>();
        timer.Interval = std::chrono::milliseconds(50);
        timer.Tick.Add([own = Handle<Panel>(own), header = HeaderPanel](DispatcherTimer& t) {
            if (own) own->SetAlpha(1);
            if (header) header->SetAlpha(1);
            t.Stop();
            Engine::Current()->Destroy(t);
        });
        timer.Begin();
    }
    // Comes last, so fonts and box size are set before the opening routine starts.
    TextPopUpBase::Awake();
}

void TextPopUp::Update() {
    ApplySize();
    // The touch box of the cross is kept larger than its picture and follows it as it resizes: a
    // 40 by 40 widget gets a box of 64 by 60.
    if (CrossCancel && CrossCancel->ActiveSelf()) {
        const Widget* w = CrossCancel->GetComponent<Widget>();
        BoxCollider* box = CrossCancel->GetComponent<BoxCollider>();
        if (w && box) box->size = {1.6f * w->Width(), 1.5f * w->Height(), 0};
    }
}

// Replaces the base version without calling it, so the action stored by Close is not run from
// here. Destroying the node is what leads to ClosedEvent.
void TextPopUp::OnDisable() {
    NodeExtendetMethods::Destroy(&GetNode());
}

void TextPopUp::ApplySize() {
    if (!PopUpWidget) return;
    if (Stretch* stretch = PopUpWidget->GetNode().GetComponent<Stretch>())
        stretch->relativeSize = PopupRelativeSize;
}

// With the default maximum of 0.5, a progress of 0.5 gives an alpha of 0.25. The back easing can
// take the alpha slightly past the maximum for a moment.
void TextPopUp::OnTick(float value) {
    if (Widget* background = Background.Get()) background->SetAlpha(MaxAlphaForGrayBackground * value);
}

void TextPopUp::SetTitle(const std::string& text) {
    if (Title) Title->SetText(text);
}
void TextPopUp::SetMessage(const std::string& text) {
    if (Message) Message->SetText(text);
}
void TextPopUp::SetOkButtonLable(const std::string& text) {
    if (OkButtonLable) OkButtonLable->SetText(text);
}
void TextPopUp::SetCancelButtonLable(const std::string& text) {
    if (CancelButtonLable) CancelButtonLable->SetText(text);
}

void TextPopUp::SetDepth(int value) {
    TextPopUpBase::SetDepth(value);
    if (Panel* own = GetNode().GetComponent<Panel>()) own->SetDepth(value);
    if (HeaderPanel) HeaderPanel->SetDepth(value + 1);
}

void TextPopUp::SetCrossCancelVisible(bool visible) {
    if (CrossCancel) CrossCancel->SetActive(visible);
}

// Recomputes every label, so a title size that was only stored earlier takes effect here too.
void TextPopUp::SetMessageFontSize(float value) {
    _messageFontSize = value;
    CalculateAndSetFontSizes();
}
void TextPopUp::SetCancelFontSize(float value) {
    _cancelFontSize = value;
    CalculateAndSetFontSizes();
}
void TextPopUp::SetLaterFontSize(float value) {
    _laterFontSize = value;
    CalculateAndSetFontSizes();
}
void TextPopUp::SetOkFontSize(float value) {
    _okFontSize = value;
    CalculateAndSetFontSizes();
}

void TextPopUp::CalculateAndSetFontSizes() {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    // On a 1920 by 1080 screen the unit is 1080 × 0.055 / 20 = 2.97, so the nominal title size 20
    // becomes 59.4 and is cut to 59. Turned to 1080 by 1920 it is 3.84, which gives 76. A square
    // screen uses the portrait factor.
    const float unit = h * (w > h ? 0.055f : 0.04f) / 20.0f;
    auto apply = [unit](Label* label, float nominal) {
        if (label) label->SetFontSize(static_cast<int>(unit * nominal));
    };
    apply(Title.Get(), _titleFontSize);
    apply(Message.Get(), _messageFontSize);
    apply(CancelButtonLable.Get(), _cancelFontSize);
    apply(LaterButtonLabel.Get(), _laterFontSize);
    apply(OkButtonLable.Get(), _okFontSize);
}

// Sets the box size and the matching message alignment together; a later SetMessageAlignment can
// still change the latter. Valid types return inside the switch, so only a value outside the enum
// reaches the log line, with box and alignment left as they were.
void TextPopUp::SetSizeType(TextPopupType value) {
    _sizeType = value;
    switch (value) {
        case TextPopupType::CenteredPopup:
            PopupRelativeSize = {0.75f, 0.65f};
            SetMessageAlignment(TextAlignment::Centre);
            return;
        case TextPopupType::FullScreenPopup:
            PopupRelativeSize = {0.94f, 0.94f};
            SetMessageAlignment(TextAlignment::Left);
            return;
    }
    Log::Error("TextPopUp: size type " + std::to_string(static_cast<int>(value)) + " is out of range");
}

// Pivot and anchor side change together, so the text grows away from the edge it is anchored to.
// Left and Right move it inwards by 0.1 and keep the vertical offset, while Centre sets both
// offsets to zero. A label without an anchor gets just the pivot.
void TextPopUp::Align(Label* label, TextAlignment alignment) {
    if (!label) return;
    Anchor* anchor = label->GetNode().GetComponent<Anchor>();
    switch (alignment) {
        case TextAlignment::Left:
            label->SetPivot(Pivot::Left);
            if (anchor) {
                anchor->side = Anchor::Side::Left;
                anchor->relativeOffset = {0.1f, anchor->relativeOffset.y};
            }
            return;
        case TextAlignment::Centre:
            label->SetPivot(Pivot::Center);
            if (anchor) {
                anchor->side = Anchor::Side::Center;
                anchor->relativeOffset = {0, 0};
            }
            return;
        case TextAlignment::Right:
            label->SetPivot(Pivot::Right);
            if (anchor) {
                anchor->side = Anchor::Side::Right;
                anchor->relativeOffset = {-0.1f, anchor->relativeOffset.y};
            }
            return;
    }
}

namespace {
// An enum variable can hold a number that names no member, and Align would pass over it silently;
// the setters use this test to log it instead.
bool InRange(TextPopUp::TextAlignment a) {
    return a == TextPopUp::TextAlignment::Left || a == TextPopUp::TextAlignment::Centre ||
           a == TextPopUp::TextAlignment::Right;
}
}  // namespace

void TextPopUp::SetMessageAlignment(TextAlignment value) {
    _messageAlignment = value;
    if (!InRange(value)) {
        Log::Error("TextPopUp: message alignment " + std::to_string(static_cast<int>(value)) +
                   " is out of range");
        return;
    }
    Align(Message.Get(), value);
}

void TextPopUp::SetTitleAlignment(TextAlignment value) {
    _titleAlignment = value;
    if (!InRange(value)) {
        Log::Error("TextPopUp: title alignment " + std::to_string(static_cast<int>(value)) +
                   " is out of range");
        return;
    }
    if (Title) Title->SetPivot(Pivot::Left);
    Align(Title.Get(), value);
}

void TextPopUp::SetMessageColorBlack(bool value) {
    _messageColorBlack = value;
    if (Message) Message->SetColor(value ? Color::Black() : Color::White());
}

// Positions are offsets from each button's anchor. For three buttons with `okButtonLeft` false, OK
// gets x -0.32, Later 0 and Cancel 0.32; passing true swaps the signs of OK and Cancel. Two
// buttons use 0.24 in the same way. Counts other than 1, 2 and 3 change nothing.
void TextPopUp::SetButtonsCount(int count, bool okButtonLeft) {
    float d = 0;
    switch (count) {
        case 3:
            if (LaterButton) LaterButton->SetActive(true);
            SetCaptionSize(OkButtonLable.Get(), {0.24f, 0.18f});
            SetCaptionSize(CancelButtonLable.Get(), {0.225f, 0.17f});
            SetCaptionSize(LaterButtonLabel.Get(), {0.225f, 0.17f});
            SetOffset(LaterButton.Get(), {0, -0.3f});
            d = 0.32f;
            break;
        case 2:
            if (LaterButton) LaterButton->SetActive(false);
            SetCaptionSize(OkButtonLable.Get(), {0.34f, 0.17f});
            SetCaptionSize(CancelButtonLable.Get(), {0.34f, 0.17f});
            d = 0.24f;
            break;
        case 1:
            if (LaterButton) LaterButton->SetActive(false);
            if (CancelButton) CancelButton->SetActive(false);
            // A single button is centred and keeps its height. The return skips the shared
            // placement below, which would move OK to one side.
            if (Anchor* ok = AnchorOf(OkButton.Get())) ok->relativeOffset = {0, ok->relativeOffset.y};
            return;
        default:
            return;
    }
    SetOffset(OkButton.Get(), {okButtonLeft ? d : -d, -0.3f});
    SetOffset(CancelButton.Get(), {okButtonLeft ? -d : d, -0.3f});
}

}  // namespace ss
