#include "popups/TextPopUpBase.h"

namespace ss {

void TextPopUpBase::Awake() {
    EnableDisableAnimationTick.Add(this, &TextPopUpBase::OnTick);
    PopUpBase::Awake();
}

}  // namespace ss
