#pragma once
// A member of a notification queue: knows whether it wants to show, how important it is, and raises
// `PopUpClosedEvent` when the popup it showed has closed.

#include <memory>

#include "platform/core/Event.h"
#include "popups/NotifyStatus.h"

namespace ss {

class NotifyHelperBase {
public:
    virtual ~NotifyHelperBase() = default;

    /// Higher is shown first; set by whoever queues the member.
    int Priority = 0;
    NotifyStatus Status = NotifyStatus::Optional;
    /// Raised by the member when its popup has closed.
    Event<> PopUpClosedEvent;

    virtual void Init() = 0;
    /// True when a popup was actually shown; false lets the queue move on at once.
    virtual bool ShowPopUp() = 0;
    virtual bool NeedShowPopUp() const = 0;
    virtual void UnloadResoursesIfNotShowed() = 0;
    virtual void OnPopUpClosedEvent() { PopUpClosedEvent.Invoke(); }

protected:
    NotifyHelperBase() = default;
    /// Handlers left on popups and buttons hold this weakly, so a member that is gone is never called.
    std::weak_ptr<bool> AliveToken() const { return aliveToken; }

private:
    std::shared_ptr<bool> aliveToken = std::make_shared<bool>(true);
};

}  // namespace ss
