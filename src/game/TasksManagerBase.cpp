/*
 * Gives each host hook an empty default body, so a derived manager overrides just those it needs.
 * The one state kept here is the page handle, which SetPageBase writes and GetPageBase reads.
 */
#include "game/TasksManagerBase.h"

#include "shell/NavigationControl.h"

namespace ss {

// The action is dropped, neither stored nor called, and no button is created.
void TasksManagerBase::InitRepeatAssignmentButton(std::function<void()> /*action*/, Node* /*scene*/,
                                                  Position /*buttonPosition*/) {}
void TasksManagerBase::SetRepeatAssignmentButton(Node* /*existingButton*/, std::function<void()> /*action*/,
                                                 Node* /*scene*/, Position /*buttonPosition*/) {}
void TasksManagerBase::SetRepeatAssignmentInteractable(bool /*value*/) {}
void TasksManagerBase::InitHomeButton(Node* /*scene*/, Position /*buttonPosition*/) {}
void TasksManagerBase::SetNavigationButtons(Node* /*navigationButtons*/, Node* /*scene*/,
                                            Position /*homeButtonPosition*/) {}
void TasksManagerBase::OnGameFinish() {}
void TasksManagerBase::CompleteExercise() {}

// Replaces the page stored before; the getter resolves the handle afresh at each call.
void TasksManagerBase::SetPageBase(NavigationControl* page) { PageBase = Handle<NavigationControl>(page); }

NavigationControl* TasksManagerBase::GetPageBase() const { return PageBase.Get(); }

}  // namespace ss
