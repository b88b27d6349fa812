#pragma once

#include "popups/SimpleImagePopUp.h"

namespace ss {

/// A template-built picture popup that puts itself above every panel present.
class TilebayPopUp : public SimpleImagePopUp {
    SS_COMPONENT(TilebayPopUp)

  protected:
    void Awake() override;
};

}  // namespace ss
