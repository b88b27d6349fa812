#pragma once
// The widget-toolkit text popup. Font sizes follow the screen height (and orientation) when applied;
// the box is sized every frame from `PopupRelativeSize`. Deactivating a text popup destroys it.

#include "platform/core/Math.h"
#include "popups/TextPopUpBase.h"
#include "popups/TextPopupType.h"

namespace ss {

class Label;
class Panel;
class Widget;

class TextPopUp : public TextPopUpBase {
    SS_COMPONENT(TextPopUp)

    enum class TextAlignment { Left = 0, Centre = 1, Right = 2 };

    Handle<Widget> Background;
    Handle<Label> CancelButtonLable;
    Handle<Label> LaterButtonLabel;
    Handle<Label> OkButtonLable;
    Handle<Label> Title;
    Handle<Label> Message;
    /// The box; carries a stretch.
    Handle<Widget> PopUpWidget;
    Handle<Panel> HeaderPanel;
    Vec2 PopupRelativeSize{0.75f, 0.65f};

    void OnTick(float value) override;
    void SetButtonsCount(int count, bool okButtonLeft) override;
    void SetTitle(const std::string& text) override;
    void SetMessage(const std::string& text) override;
    void SetOkButtonLable(const std::string& text) override;
    void SetCancelButtonLable(const std::string& text) override;
    /// The popup's own panel at the value, `HeaderPanel` one above.
    void SetDepth(int value) override;

    void SetCrossCancelVisible(bool visible);

    float TitleFontSize() const { return _titleFontSize; }
    /// Stored only; applied with the next font-size change.
    void SetTitleFontSize(float value) { _titleFontSize = value; }
    float MessageFontSize() const { return _messageFontSize; }
    void SetMessageFontSize(float value);
    float CancelFontSize() const { return _cancelFontSize; }
    void SetCancelFontSize(float value);
    float LaterFontSize() const { return _laterFontSize; }
    void SetLaterFontSize(float value);
    float OkFontSize() const { return _okFontSize; }
    void SetOkFontSize(float value);

    TextPopupType SizeType() const { return _sizeType; }
    void SetSizeType(TextPopupType value);
    TextAlignment MessageAlignment() const { return _messageAlignment; }
    void SetMessageAlignment(TextAlignment value);
    TextAlignment TitleAlignment() const { return _titleAlignment; }
    void SetTitleAlignment(TextAlignment value);
    bool MessageColorBlack() const { return _messageColorBlack; }
    void SetMessageColorBlack(bool value);

    /// Each label's size = screen height × (0.055 landscape, 0.04 portrait) / 20 × its nominal size.
    void CalculateAndSetFontSizes();

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    void ApplySize();
    static void Align(Label* label, TextAlignment alignment);

    float _titleFontSize = 20;
    float _messageFontSize = 19;
    float _cancelFontSize = 18;
    float _laterFontSize = 20;
    float _okFontSize = 20;
    TextPopupType _sizeType = TextPopupType::CenteredPopup;
    TextAlignment _messageAlignment = TextAlignment::Centre;
    TextAlignment _titleAlignment = TextAlignment::Centre;
    bool _messageColorBlack = true;
};

}  // namespace ss
