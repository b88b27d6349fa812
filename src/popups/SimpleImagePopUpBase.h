#pragma once
// Base of the template-built picture popup: the template lays out and fills everything; the caller
// wires the buttons.

#include "platform/core/Handle.h"
#include "popups/PopUpBase.h"

namespace ss {

class UIButtonLockableBase;
class UIButtonSimpleBase;

class SimpleImagePopUpBase : public PopUpBase {
    SS_COMPONENT(SimpleImagePopUpBase)

    Handle<UIButtonLockableBase> YesButton;
    Handle<UIButtonSimpleBase> LaterButton;
    Handle<UIButtonSimpleBase> CancelButton;
    Handle<UIButtonSimpleBase> CancelCrossButton;

    virtual void OnTick(float value) = 0;

  protected:
    Node* ObjectForOpenCloseAnimation() override { return &GetNode(); }
};

}  // namespace ss
