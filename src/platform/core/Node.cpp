/*
 * Builds and rearranges the scene tree. A child is owned by its parent's children list, while a
 * root is held by the engine, and SiblingList picks the right list for reordering and reparenting.
 * A node is active in the hierarchy only if its own flag and its parent's state allow it;
 * SetActive and SetParent recheck this through UpdateActivation, which leaves the transition to
 * the engine. Structural changes made here also mark the scene as changed.
 */
#include "platform/core/Node.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace ss {

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() = default;

Node& Node::Create(std::string name) {
    Engine* engine = Engine::Current();
    SS_ASSERT(engine != nullptr, "Node::Create needs an engine");
    return engine->CreateNode(std::move(name));
}

Node& Node::CreateChild(std::string childName) {
    std::unique_ptr<Node> child(new Node(std::move(childName)));
    Node& c = *child;
    c.parent = this;
    // A child of an inactive parent starts inactive, whatever its own flag.
    c.activeInHierarchy = activeInHierarchy;
    children.push_back(std::move(child));
    Engine::MarkSceneChanged();
    return c;
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.node = this;
    components.push_back(std::move(component));
    Engine::MarkSceneChanged();
    // Runs last, so Awake already sees the component attached and its node set.
    if (activeInHierarchy) Engine::Current()->CallAwakeAndEnable(c);
}

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    Engine::MarkSceneChanged();
    // A node being destroyed records the flag but no longer changes activation here.
    if (!destroyRequested) UpdateActivation();
}

void Node::UpdateActivation() {
    const bool now = activeSelf && (parent ? parent->activeInHierarchy : true);
    if (now == activeInHierarchy) return;
    if (now) {
        Engine::Current()->Activated(*this);
    } else {
        Engine::Current()->Deactivated(*this);
    }
}

std::vector<std::unique_ptr<Node>>& Node::SiblingList() const {
    if (parent) return parent->children;
    Engine* engine = Engine::Current();
    // A root awaiting destruction is in the engine's pending list, no longer among the roots.
    return destroyRequested ? engine->pendingNodes : engine->roots;
}

int Node::SiblingIndex() const {
    const auto& list = SiblingList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    const int from = SiblingIndex();
    if (from < 0) return;
    // The target counts positions after removal: in A, B, C, D, moving A to 2 gives B, C, A, D.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto owned = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
    Engine::MarkSceneChanged();
}

// The node itself counts, so SetParent also refuses a node as its own parent.
bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* n = this; n; n = n->parent)
        if (n == &ancestor) return true;
    return false;
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("Node::SetParent: '" + name + "' cannot become a child of its own descendant");
        return;
    }
    // Read before relinking, while the old parent still defines the world placement.
    const Vec3 worldPosition = transform.Position();
    const Quat worldRotation = transform.Rotation();
    const Vec3 worldScale = transform.LossyScale();

    // Must come before parent changes, since the list is chosen from it.
    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    SS_ASSERT(it != from.end(), "node missing from its sibling list");
    std::unique_ptr<Node> self = std::move(*it);
    from.erase(it);
    parent = newParent;
    if (newParent) {
        newParent->children.push_back(std::move(self));
    } else {
        Engine::Current()->roots.push_back(std::move(self));
    }

    if (worldPositionStays) {
        transform.SetPosition(worldPosition);
        transform.SetRotation(worldRotation);
        const Vec3 parentScale = parent ? parent->transform.LossyScale() : Vec3::One();
        // A parent scale of 0 cannot be undone, so that axis gets 0 instead of a division by zero.
        auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        transform.SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                                 safeDiv(worldScale.z, parentScale.z)});
    }
    Engine::MarkSceneChanged();
    if (!destroyRequested) UpdateActivation();
}

Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skips empty parts, so "a//b" finds the same node as "a/b"; an empty path yields this
        // node.
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (const auto& child : current->children) {
            if (child->name == part) {
                next = child.get();
                // The first match wins; later siblings of that name are not searched.
                break;
            }
        }
        current = next;
    }
    return const_cast<Node*>(current);
}

std::string Node::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

}  // namespace ss
