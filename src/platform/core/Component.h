#pragma once
// Base of behaviour on a node. The engine calls the lifecycle hooks in the order of DESIGN:
// Awake (once, on first activation), OnEnable/OnDisable, Start (before the first Update), Update,
// FixedUpdate, LateUpdate, OnPostRender, OnDestroy, and the application focus and pause notices.

#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace ss {

class Node;
class Transform;

/// Declares a component type's name for logs, scene dumps and the reflection registry, and its
/// `RegisterType`: a type with reflected fields or methods defines it beside the type, and its folder's
/// registration function calls it before the first scene is built. Leaves the class body in `public:`.
#define SS_COMPONENT(Type)                               \
  public:                                                \
    static constexpr std::string_view kTypeName = #Type; \
    std::string_view TypeName() const override {         \
        return kTypeName;                                \
    }                                                    \
    static void RegisterType();

class Component : public Object {
  public:
    ~Component() override;

    Node& GetNode() const { return *node; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on a node that is active in the hierarchy, and not waiting to be destroyed.
    bool IsActiveAndEnabled() const;
    bool DestroyRequested() const { return destroyRequested; }

    virtual std::string_view TypeName() const { return "Component"; }
    /// "NodeName (TypeName)", the form log messages use for a component.
    std::string ToString() const;

    /// Starts a routine owned by this component: it runs at once up to its first wait. Returns 0 (and
    /// logs) when the node is inactive. Stopped when this component is destroyed or its node deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnPostRender() {}
    virtual void OnDestroy() {}
    /// Runs instead of OnDestroy, at the same point, for a component destroyed before it ever woke (its
    /// node was never active): none of its other hooks has run.
    virtual void OnDestroyUnawoken() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

  private:
    friend class Node;
    friend class Engine;
    Node* node = nullptr;  // not owning: the node owns this component
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool destroyRequested = false;
};

}  // namespace ss
