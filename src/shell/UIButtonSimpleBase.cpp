/*
 * Hands the user's action to EventSender, which raises Click.
 */
#include "shell/UIButtonSimpleBase.h"

#include "effects/EventSender.h"

namespace ss {

void UIButtonSimpleBase::HandleUsersAction() {
    EventSender::SendEvent(Click, *this);
}

}  // namespace ss
