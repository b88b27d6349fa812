#pragma once
// Base of the input popup: a text popup with one input field.

#include <string>

#include "popups/TextPopUpBase.h"

namespace ss {

class InputPopUpBase : public TextPopUpBase {
    SS_COMPONENT(InputPopUpBase)

    /// OK takes touches only while the field holds text.
    bool BlockOkButtonIfEmpty = false;

    virtual std::string InputText() const = 0;
    virtual void SetPlaceholder(const std::string& text) = 0;
};

}  // namespace ss
