#pragma once
// Base of the game's dialogs: shown by activating the node, closed by deactivating it.

#include "effects/TweenAnimator.h"
#include "platform/widgets/Tweener.h"  // TweenAnimator::GetTweener needs the complete type

namespace ss {

class Dialog : public TweenAnimator {
    SS_COMPONENT(Dialog)
    Dialog();

    /// Clears the dialogs' open flag and deactivates this node.
    virtual void Close();
};

}  // namespace ss
