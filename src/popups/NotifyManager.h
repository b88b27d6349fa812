#pragma once
// A queue of popups to put in front of the user one at a time. Showing starts once; each time the shown
// popup closes the member with the highest priority that wants to show comes next (among equals the one
// added last). At most `MaxOptionalSequentCount` optional popups are shown per sequence and nothing
// follows the last of them; members still waiting are then told to release their resources.

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "popups/NotifyHelperBase.h"

namespace ss {

class NotifyManager {
public:
    NotifyManager() = default;
    /// Removes the subscriptions `Init` made on the members, which may outlive this queue.
    virtual ~NotifyManager();
    NotifyManager(const NotifyManager&) = delete;
    NotifyManager& operator=(const NotifyManager&) = delete;

    /// The queue, in the order members were added. Members are shared: a singleton member may sit in
    /// several queues.
    std::vector<std::shared_ptr<NotifyHelperBase>> Notifies;

    /// True while a queued popup is on screen; written by every queue, never read by one.
    static bool PopUpIsShowing;
    static constexpr int MaxOptionalSequentCount = 1;

    /// Resets the optional allowance, calls each member's Init and continues the queue whenever a
    /// member's popup closes.
    void Init();
    /// Starts the sequence; only the first call does anything.
    void ShowPopUps() { ShowPopUps(true); }
    virtual void ShowPopUps(bool runOnlyOnce);
    /// Allows another optional popup; shows nothing by itself.
    void ResetShowsCounter() { _showedOptionalSequentallyCount = 1; }
    void UnloadUnshowedResources();

private:
    void OnMemberClosed();
    void Unsubscribe();

    int _showedOptionalSequentallyCount = 1;  // one more than the optional popups shown in this sequence
    bool _isFirstPopupShown = false;
    std::vector<std::pair<std::shared_ptr<NotifyHelperBase>, ListenerId>> subscriptions;
    std::shared_ptr<bool> aliveToken = std::make_shared<bool>(true);
};

}  // namespace ss
