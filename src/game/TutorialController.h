#pragma once
// The counting-aid tutorial: an animated hand opens the check-box panel, paints two boxes green and two
// red, and puts everything back, in a fixed script of 15 seconds. It runs on the child's own boxes, so
// "back" is as the child had them: the boxes' colours and the chosen colour are restored at the end.

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"
#include "tasks/CheckBoxColor.h"

namespace ss {

class CheckBoxItem;
class MovingPanel;
class PaintManager;

class TutorialController : public Component {
    SS_COMPONENT(TutorialController)
    TutorialController();

    // Set when the scene is built, before the node is first activated.
    Handle<PaintManager> paintManager;
    Handle<MovingPanel> movingPanel;
    /// Blocks touches during the demonstration.
    Handle<Node> blockPanel;
    /// The hand; a tweener or sprite-sheet animation on it is its tap animation.
    Handle<Node> hand;
    Handle<CheckBoxItem> checkBoxItem1;
    Handle<CheckBoxItem> checkBoxItem2;
    Handle<CheckBoxItem> checkBoxItem3;
    Handle<CheckBoxItem> checkBoxItem4;
    Handle<Node> defaultPos;
    Handle<Node> buttonPos;
    Handle<Node> greenPaintPos;
    Handle<Node> redPaintPos;
    Handle<Node> firstGreenPos;
    Handle<Node> secondGreenPos;
    Handle<Node> firstRedPos;
    Handle<Node> secondRedPos;

    /// Raised when the script has run to its end.
    Event<> Finished;

    /// Bound: marks a game window open and plays the script.
    void PlayTutorial();
    /// Bound: stops the script and puts everything back at once.
    void StopTutorial();
    /// True from PlayTutorial until the script ends or is stopped.
    bool IsPlaying() const { return playing > 0; }

  protected:
    void Awake() override;
    void OnDisable() override { playing = 0; }  // the routines stop with the node

  private:
    Routine Tutorial();
    void MoveTo(const Handle<Node>& target);
    void PlayHandTap();
    std::array<const Handle<CheckBoxItem>*, 4> Boxes() const;
    /// Remembers the four boxes and the chosen colour as the child left them.
    void RememberPanel();
    /// Puts the boxes and the chosen colour back as remembered.
    void RestorePanel();
    std::array<CheckBoxColor, 4> boxesBefore{};
    CheckBoxColor chosenBefore = CheckBoxColor::Grey;
    std::vector<RoutineId> running;  // every copy started; stopping a finished one does nothing
    int playing = 0;                 // copies of the script that have not ended
};

}  // namespace ss
