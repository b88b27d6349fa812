#pragma once
// What a host application sees of a module's page: it may hand the page the tasks manager to play with.

namespace ss {

class TasksManagerBase;

class IModule {
  public:
    virtual ~IModule() = default;
    /// Not owning: managers are assets that outlive the page.
    virtual void SetTasksManager(TasksManagerBase* manager) = 0;
};

}  // namespace ss
