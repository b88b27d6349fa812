#pragma once
// The widget-toolkit page: clips its panel to the screen, redraws everything when it has arrived, and
// lets the entry's back-key setting choose the transition of the back key.

#include "shell/IPageBaseLink.h"
#include "shell/NavigationControl.h"

namespace ss {

class PageBase : public NavigationControl, public IPageBaseLink {
    SS_COMPONENT(PageBase)

    void OnNavigatedToCompleted() override;
    IPageBaseLink& GetLink() { return *this; }

  protected:
    void Awake() override;
    void Update() override;
    /// The back key's navigation by the entry's `GoBackLoadType`.
    void GoBackLoadingType();
};

}  // namespace ss
