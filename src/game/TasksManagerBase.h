#pragma once
// The contract between a host application and a module: the module's tasks manager. The host-facing
// hooks (repeat and home buttons, exercise completion) do nothing in this application. A manager is an
// asset: it lives in the asset store, not on a scene node, and pages refer to it through a Handle.

#include <functional>

#include "platform/assets/Asset.h"
#include "platform/core/Handle.h"
#include "ui/Position.h"

namespace ss {

class NavigationControl;
class Node;

class TasksManagerBase : public Asset {
  public:
    ~TasksManagerBase() override = default;

    /// A button that repeats the current assignment, placed by the host.
    virtual void InitRepeatAssignmentButton(std::function<void()> action, Node* scene,
                                            Position buttonPosition = Position::LeftBottom);
    virtual void SetRepeatAssignmentButton(Node* existingButton, std::function<void()> action, Node* scene,
                                           Position buttonPosition = Position::LeftBottom);
    virtual void SetRepeatAssignmentInteractable(bool value);
    virtual void InitHomeButton(Node* scene, Position buttonPosition = Position::LeftTop);
    virtual void SetNavigationButtons(Node* navigationButtons, Node* scene,
                                      Position homeButtonPosition = Position::LeftTop);
    /// Called by the game page when a game is finished.
    virtual void OnGameFinish();
    virtual void CompleteExercise();
    /// Stores the page; called by the game page each time it is entered.
    virtual void SetPageBase(NavigationControl* page);

    NavigationControl* GetPageBase() const;

  protected:
    Handle<NavigationControl> PageBase;
};

}  // namespace ss
