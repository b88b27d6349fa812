#pragma once
// Back-key promotions: on the first page, instead of quitting at once, a full-screen picture of one of
// the publisher's other apps that is not installed yet. Yes (held, behind the hold-to-unlock gate) goes
// to the store and quits once the user comes back; Later quits; Cancel quits and never offers that app
// again. A promotion leaves the rotation once accepted or cancelled, or when either of its editions is
// installed. Made by the page's back-key step for one press; only the persisted flags outlive it.

#include <string>

namespace ss {

class NavigationControl;

class PromotionsHelper {
  public:
    /// Shows on `page` the first promotion of the entry's `Promos` whose editions are not installed and
    /// which was not yet accepted or cancelled; without one (or with `ShowPromotion` off) goes back,
    /// which quits on the first page.
    void PreparePromotion(NavigationControl& page);
    /// Shows the picture "Promotion/" + `promo` with its three buttons. Without the picture, or without
    /// build data of the app for either edition of the store, nothing is shown.
    void ShowPromotion(NavigationControl& page, const std::string& promo, const std::string& fullBuildName,
                       const std::string& liteBuildName);

    /// The persisted flags' prefix is the options' own; the picture path is fixed.
    static constexpr const char* PicturePrefix = "Promotion/";
};

}  // namespace ss
