/*
 * Closes a dialog by clearing the shared open flag and deactivating its node; ChoseProblemTypes
 * stores its toggles first and then ends here.
 */
#include "game/Dialog.h"

#include "game/GameNotification.h"
#include "platform/core/Node.h"
#include "platform/reflect/Reflection.h"

namespace ss {

Dialog::Dialog() = default;

void Dialog::RegisterType() {
    Reflection::Register<Dialog>("Dialog").Base("TweenAnimator").Method("Close", [](Dialog& d) {
        d.Close();
    });
}

void Dialog::Close() {
    GameNotification::Instance().someWindowOpen = false;
    GetNode().SetActive(false);
}

}  // namespace ss
