#pragma once
// A scene node: name, activation, parent and ordered children, layer, transform and components.
// A node owns its children and its components; everything else refers to it through a Handle.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

namespace ss {

class Engine;

class Node final : public Object {
  public:
    ~Node() override;

    /// A new root node of the current engine's scene, active.
    static Node& Create(std::string name);
    /// A new active child at the end of this node's children.
    Node& CreateChild(std::string name);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Activating runs Awake (first time) and OnEnable of the subtree's components that become active;
    /// deactivating runs OnDisable and stops their routines.
    void SetActive(bool active);

    Node* Parent() const { return parent; }
    /// Moves this node under `newParent` (nullptr: a scene root). With `worldPositionStays` the world
    /// placement is kept; otherwise the local values are.
    void SetParent(Node* newParent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children.size(); }
    Node& Child(std::size_t index) const { return *children[index]; }
    /// Index among the parent's children (or among the scene roots).
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Node& ancestor) const;
    /// A descendant by names joined with "/", or nullptr.
    Node* Find(std::string_view path) const;
    /// Names from the scene root joined with "/".
    std::string Path() const;

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    /// Creates a component on this node. On an active node its Awake and OnEnable run before this
    /// returns; on an inactive one they wait for the node's first activation.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& c = *owned;
        Attach(std::move(owned));
        return c;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested) out.push_back(t);
        return out;
    }
    /// The first T on this node or a descendant (depth first); inactive nodes only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent)
            if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    std::size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(std::size_t index) const { return *components[index]; }

    bool DestroyRequested() const { return destroyRequested; }

  private:
    friend class Engine;
    explicit Node(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void UpdateActivation();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children) child->CollectInChildren<T>(out, includeInactive);
    }
    std::vector<std::unique_ptr<Node>>& SiblingList() const;

    std::string name;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyRequested = false;
    Node* parent = nullptr;  // not owning: the parent owns this node through `children`
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    Transform transform{*this};
};

}  // namespace ss
