/*
 * Runs the popup queue as a chain: ShowPopUps picks a member, and that member's PopUpClosedEvent
 * leads back through OnMemberClosed to the next pick. Init must run first, since it makes the
 * subscriptions that keep the chain going.
 */
#include "popups/NotifyManager.h"

#include <algorithm>

namespace ss {

bool NotifyManager::PopUpIsShowing = false;

NotifyManager::~NotifyManager() { Unsubscribe(); }

void NotifyManager::Unsubscribe() {
    for (auto& [member, id] : subscriptions) member->PopUpClosedEvent.Remove(id);
    subscriptions.clear();
}

void NotifyManager::Init() {
    _showedOptionalSequentallyCount = 1;
    // Calling Init again would otherwise leave two handlers on a member and advance the queue
    // twice per closing.
    Unsubscribe();
    for (const auto& member : Notifies) {
        if (!member) continue;
        member->Init();
        std::weak_ptr<bool> alive = aliveToken;
        const ListenerId id = member->PopUpClosedEvent.Add([this, alive] {
            if (alive.lock()) OnMemberClosed();
        });
        // The subscription shares ownership, so the member can still be unsubscribed after
        // ShowPopUps has erased it from the list.
        subscriptions.emplace_back(member, id);
    }
}

void NotifyManager::OnMemberClosed() {
    PopUpIsShowing = false;
    ShowPopUps(false);
}

void NotifyManager::ShowPopUps(bool runOnlyOnce) {
    // A member that declines is dropped and the next one asked at once; a loop instead of recursion.
    while (true) {
        if (runOnlyOnce && _isFirstPopupShown) return;
        // Cleared so that the next pass, after a member declines, is not stopped by the first-time
        // test.
        runOnlyOnce = false;
        _isFirstPopupShown = true;

        std::vector<std::shared_ptr<NotifyHelperBase>> candidates;
        for (const auto& member : Notifies)
            if (member && member->NeedShowPopUp()) candidates.push_back(member);
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return a->Priority < b->Priority; });

        // The counter starts at 1 with a limit of 1, so one optional popup passes; it then becomes
        // 2 and ends the sequence, even for waiting required members.
        if (candidates.empty() || _showedOptionalSequentallyCount > MaxOptionalSequentCount) {
            UnloadUnshowedResources();
            return;
        }
        // The sort is ascending and stable, so priorities 1, 5, 5 yield the 5 added last.
        std::shared_ptr<NotifyHelperBase> chosen = candidates.back();
        // Removed before showing, so neither a shown nor a declining member is picked again; the
        // local pointer keeps it alive.
        std::erase(Notifies, chosen);

        if (!chosen->ShowPopUp()) {
            PopUpIsShowing = false;
            continue;
        }
        PopUpIsShowing = true;
        if (chosen->Status == NotifyStatus::Optional) ++_showedOptionalSequentallyCount;
        return;
    }
}

void NotifyManager::UnloadUnshowedResources() {
    // A member may change the list while releasing; walk a copy.
    const auto members = Notifies;
    for (const auto& member : members)
        if (member) member->UnloadResoursesIfNotShowed();
}

}  // namespace ss
