#pragma once
// Base of the text popups: title, message and up to three buttons (OK, Cancel, Later) and a cross.
// `PopUpLayout` is the node that slides.

#include <string>

#include "platform/core/Handle.h"
#include "popups/PopUpBase.h"

namespace ss {

class TextPopUpBase : public PopUpBase {
    SS_COMPONENT(TextPopUpBase)

    Handle<Node> CancelButton;
    Handle<Node> LaterButton;
    Handle<Node> OkButton;
    Handle<Node> CrossCancel;
    Handle<Node> PopUpLayout;

    virtual int Depth() const { return depth; }
    virtual void SetDepth(int value) { depth = value; }
    virtual void OnTick(float value) = 0;
    virtual void SetButtonsCount(int /*count*/, bool /*okButtonLeft*/) {}
    virtual void SetTitle(const std::string& /*text*/) {}
    virtual void SetMessage(const std::string& /*text*/) {}
    virtual void SetOkButtonLable(const std::string& /*text*/) {}
    virtual void SetCancelButtonLable(const std::string& /*text*/) {}

  protected:
    Node* ObjectForOpenCloseAnimation() override { return PopUpLayout.Get(); }
    /// Adds OnTick to the progress ticks, then the popup base's creation.
    void Awake() override;
    /// Switches off OK, Later, Cancel and the cross: the text and the input popup alike.
    void DisableTouches() override;

    int depth = 0;
};

}  // namespace ss
