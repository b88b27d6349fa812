/*
 * Plays the demonstration as a coroutine that moves this node between marker nodes and works the
 * real panel, paint manager and boxes. PlayTutorial remembers the colours before the first copy
 * starts, and either the end of the last copy or StopTutorial puts them back. `playing` counts the
 * copies still going, while `running` keeps their ids so that a stop reaches every one.
 */
#include "game/TutorialController.h"

#include "effects/ComponentExtensions.h"
#include "effects/EventSender.h"
#include "game/CheckBoxItem.h"
#include "game/GameNotification.h"
#include "game/GameReflection.h"
#include "game/MovingPanel.h"
#include "game/PaintManager.h"
#include "platform/anim/SpriteSheetAnimation.h"
#include "platform/widgets/Tweener.h"

namespace ss {
namespace {

void SetActive(const Handle<Node>& node, bool active) {
    if (Node* n = node.Get()) n->SetActive(active);
}

void Paint(const Handle<CheckBoxItem>& box) {
    if (CheckBoxItem* b = box.Get()) b->Paint();
}

}  // namespace

TutorialController::TutorialController() = default;

void TutorialController::RegisterType() {
    using T = TutorialController;
    auto type = Reflection::Register<T>("TutorialController");
    game_reflection::ComponentRef(type, "paintManager", &T::paintManager);
    game_reflection::ComponentRef(type, "movingPanel", &T::movingPanel);
    game_reflection::NodeRef(type, "blockPanel", &T::blockPanel);
    game_reflection::NodeRef(type, "hand", &T::hand);
    game_reflection::ComponentRef(type, "checkBoxItem1", &T::checkBoxItem1);
    game_reflection::ComponentRef(type, "checkBoxItem2", &T::checkBoxItem2);
    game_reflection::ComponentRef(type, "checkBoxItem3", &T::checkBoxItem3);
    game_reflection::ComponentRef(type, "checkBoxItem4", &T::checkBoxItem4);
    game_reflection::NodeRef(type, "defaultPos", &T::defaultPos);
    game_reflection::NodeRef(type, "buttonPos", &T::buttonPos);
    game_reflection::NodeRef(type, "greenPaintPos", &T::greenPaintPos);
    game_reflection::NodeRef(type, "redPaintPos", &T::redPaintPos);
    game_reflection::NodeRef(type, "firstGreenPos", &T::firstGreenPos);
    game_reflection::NodeRef(type, "secondGreenPos", &T::secondGreenPos);
    game_reflection::NodeRef(type, "firstRedPos", &T::firstRedPos);
    game_reflection::NodeRef(type, "secondRedPos", &T::secondRedPos);
    type.Method("PlayTutorial", [](T& t) { t.PlayTutorial(); }).Method("StopTutorial", [](T& t) {
        t.StopTutorial();
    });
}

// These are warnings because the script tests each handle before use: a missing object drops its
// own step, and the waits keep their timing.
void TutorialController::Awake() {
    ComponentExtensions::Check(*this, "movingPanel", movingPanel.Get() != nullptr, LogLevel::Warning);
    ComponentExtensions::Check(*this, "paintManager", paintManager.Get() != nullptr, LogLevel::Warning);
    ComponentExtensions::Check(*this, "blockPanel", blockPanel.Get() != nullptr, LogLevel::Warning);
    ComponentExtensions::Check(*this, "hand", hand.Get() != nullptr, LogLevel::Warning);
}

void TutorialController::PlayTutorial() {
    GameNotification::Instance().someWindowOpen = true;
    if (playing == 0) RememberPanel();  // a second copy would remember the first one's painting
    // A zero id is not counted, since no script would run to its end and lower `playing` again.
    if (const RoutineId id = StartRoutine(Tutorial())) {
        running.push_back(id);
        ++playing;
    }
    SetActive(hand, true);
}

void TutorialController::StopTutorial() {
    // The copies are stopped before anything is put back, so no later step of theirs can paint a
    // box or slide the panel after the restore. Finished is not raised on this path.
    for (RoutineId id : running) StopRoutine(id);
    running.clear();
    playing = 0;
    MoveTo(defaultPos);
    SetActive(hand, false);
    if (MovingPanel* panel = movingPanel.Get()) panel->MoveDefault();
    SetActive(blockPanel, false);
    RestorePanel();
    GameNotification::Instance().someWindowOpen = false;
}

// Moves the node of this component, not the one in `hand`. Without a target it stays where it is.
void TutorialController::MoveTo(const Handle<Node>& target) {
    if (const Node* t = target.Get()) GetTransform().SetPosition(t->GetTransform().Position());
}

void TutorialController::PlayHandTap() {
    Node* h = hand.Get();
    if (!h) return;
    if (Tweener* tap = h->GetComponent<Tweener>()) {
        tap->SetDirection(true);
        tap->ResetToBeginning();
        tap->PlayForward();
    }
    if (SpriteSheetAnimation* tap = h->GetComponent<SpriteSheetAnimation>()) {
        // Switching off first gives an animation that is still enabled from an earlier tap a real
        // change from off to on.
        tap->SetEnabled(false);
        tap->SetEnabled(true);
    }
}

// The order is fixed because RememberPanel and RestorePanel pair index i here with boxesBefore[i].
std::array<const Handle<CheckBoxItem>*, 4> TutorialController::Boxes() const {
    return {&checkBoxItem1, &checkBoxItem2, &checkBoxItem3, &checkBoxItem4};
}

void TutorialController::RememberPanel() {
    const auto items = Boxes();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CheckBoxItem* b = items[i]->Get();
        // A missing box is stored as Grey only to fill its slot; RestorePanel skips boxes that are
        // missing.
        boxesBefore[i] = b ? b->Shown() : CheckBoxColor::Grey;
    }
    const PaintManager* paint = paintManager.Get();
    chosenBefore = paint ? paint->Chosen() : CheckBoxColor::Grey;
}

void TutorialController::RestorePanel() {
    const auto items = Boxes();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (CheckBoxItem* b = items[i]->Get()) b->Show(boxesBefore[i]);
    PaintManager* paint = paintManager.Get();
    if (!paint) return;
    // The chosen colour is put back through the same handlers the script uses. There are two
    // outcomes: Red goes to the red one, and any other value, Grey included, to the green one.
    if (chosenBefore == CheckBoxColor::Red) {
        paint->OnRedPaint();
    } else {
        paint->OnGreenPaint();
    }
}

// Timeline in seconds from the start: tap at 1, panel at 3, green chosen at 4, boxes painted at 6
// and 7, red chosen at 10, boxes painted at 11 and 12, hand hidden at 14, end at 15. Handles are
// resolved again after each wait, because objects can go away in between.
Routine TutorialController::Tutorial() {
    SetActive(blockPanel, true);
    co_await WaitForSeconds{1};
    MoveTo(buttonPos);
    PlayHandTap();
    co_await WaitForSeconds{2};
    // The hand shows the boxes on screen: a panel the child has already opened stays open (a slide
    // would hide it), and it stays so at the end.
    const bool wasIn = movingPanel && movingPanel->IsIn();
    if (MovingPanel* panel = movingPanel.Get(); panel && !wasIn) panel->MovePanel();
    co_await WaitForSeconds{1};
    MoveTo(greenPaintPos);
    // The boxes take the colour the hand points at, whichever the child chose last.
    if (PaintManager* paint = paintManager.Get()) paint->OnGreenPaint();
    co_await WaitForSeconds{2};
    MoveTo(firstGreenPos);
    Paint(checkBoxItem1);
    co_await WaitForSeconds{1};
    MoveTo(secondGreenPos);
    Paint(checkBoxItem2);
    co_await WaitForSeconds{2};
    MoveTo(redPaintPos);
    co_await WaitForSeconds{1};
    // Red has to be chosen before the third box is painted, or the last two boxes would be painted
    // with green still chosen.
    if (PaintManager* paint = paintManager.Get()) paint->OnRedPaint();
    co_await WaitForSeconds{1};
    MoveTo(firstRedPos);
    Paint(checkBoxItem3);
    co_await WaitForSeconds{1};
    MoveTo(secondRedPos);
    Paint(checkBoxItem4);
    co_await WaitForSeconds{2};
    SetActive(hand, false);
    // Uses the answer taken before the first slide, so the two MovePanel calls are made both or
    // not at all.
    if (MovingPanel* panel = movingPanel.Get(); panel && !wasIn) panel->MovePanel();
    co_await WaitForSeconds{1};
    SetActive(blockPanel, false);
    // With two copies going, the first to end lowers the count from 2 to 1 and leaves the boxes
    // alone; the second reaches 0 and restores them.
    if (playing > 0) --playing;
    if (playing == 0) RestorePanel();
    // Listeners run after the restore by the last copy, but while the window mark is still set.
    EventSender::SendEvent(Finished);
    // The game page waits while a game window is marked open; nothing else would clear the mark.
    GameNotification::Instance().someWindowOpen = false;
}

}  // namespace ss
