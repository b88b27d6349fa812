#pragma once
// The game page: the stars, the equation area with the answer box, the keypad, the control buttons and
// the settings menu, the counting panel with its colour chooser, the tutorial's hand and targets, the
// celebration, the pause blocker, the task sound with its karaoke, and the dialogs. Built for the design
// screen (1024 x 769 units, origin at the centre); the scene scales it to the screen.
//
// Node paths below the page (for scripts): "Stars/Star0".., "Field/Keypad/Key_0".., "Field/AnswerBox",
// "Controls/Play", "Controls/Settings", "Controls/RateUs", "Controls/Exit", "Controls/Repeat",
// "Controls/Counting", "Controls/Help", "Controls/Menu/Range", ".../Forms", ".../Reset", ".../Back",
// "Counting/Panel/Box0".., "Counting/Panel/Green", "Counting/Panel/Red", "Dialogs/RangeDialog" etc.,
// "Controls/Menu/Report" (navigates to the parents' report, "ReportPage" beside this page).

#include <vector>

#include "game/scene/DialogBuilders.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"

namespace ss {

class AnswerField;
class CheckBoxItem;
class ControllButtons;
class Label;
class GameNotification;
class GameTasksManagerBase;
class GamePage;
class Karaoke;
class Keyboard;
class MovingPanel;
class OutputController;
class PageBase;
class PaintManager;
class ReportPage;
class Progressbar;
class SoundController;
class SpriteWidget;
class ToonEffectController;
class TutorialController;
class TweenAnimator;

class GamePageBuilder {
  public:
    /// Everything the page refers to, as built.
    struct Parts {
        Handle<Node> pageNode;
        Handle<PageBase> pageBase;
        Handle<GamePage> page;
        Handle<Keyboard> keyboard;
        Handle<ControllButtons> controllButtons;
        Handle<SoundController> soundController;
        Handle<OutputController> outputController;
        Handle<AnswerField> answerField;
        Handle<TweenAnimator> answerLabelTweener;
        Handle<Progressbar> progressbar;
        Handle<Node> checkBoxPanel;
        std::vector<Handle<CheckBoxItem>> checkBoxItems;
        Handle<PaintManager> paintManager;
        Handle<MovingPanel> movingPanel;
        Handle<ToonEffectController> toonEffectController;
        Handle<SpriteWidget> blockCollider;
        Handle<TutorialController> tutorialController;
        Handle<Karaoke> karaoke;
        Handle<Label> noTasksMessage;
        Handle<GameNotification> notification;
        DialogBuilders::Dialogs dialogs;
        Handle<ReportPage> report;
    };

    /// Number of stars in the row: one per task up to the celebration.
    static constexpr int StarCount = 10;
    /// Height of the counting panel when hidden (above any screen's top); where it shows depends on the
    /// screen.
    static constexpr float PanelHiddenY = 900;

    /// Builds the page on a new child "GamePage" of `parent` (left active: the entry deactivates its pages).
    /// `manager` is the page's tasks manager (an asset; not owned).
    static Parts Build(Node& parent, GameTasksManagerBase* manager);
};

}  // namespace ss
