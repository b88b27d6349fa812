#pragma once
// The row of stars: one full star per completed task. The game's own bar; not the widget-toolkit bar of
// the UI components (ui/ProgressBar.h) nor the engine's fill bar (platform/widgets/ProgressBarWidget.h).

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class SpriteWidget;

class Progressbar : public Component {
    SS_COMPONENT(Progressbar)
    Progressbar();

    // Set when the scene is built: the stars in order and their two pictures.
    std::vector<Handle<SpriteWidget>> uiSprites;
    std::string fullStarName = "24a";
    std::string emptyStarName = "unmarked_star";

    /// Stars before `count` full, stars after it empty; the star at `count` keeps its picture.
    void PrintProgress(int count);
    /// Every star empty.
    void ClearProgress();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    int resetListener = 0;
};

}  // namespace ss
