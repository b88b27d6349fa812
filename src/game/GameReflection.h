#pragma once
// The game folder's registration function, and small helpers for registering the game components'
// references with the reflection registry: a reference to a component of a given type, and read-only lists
// of references (shown by node names).

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Node.h"
#include "platform/reflect/Reflection.h"

namespace ss {

/// Registers the reflected fields and methods of the game's component types (its part of
/// `RegisterReflectedTypes`).
void RegisterGameReflection();

}  // namespace ss

namespace ss::game_reflection {

/// A reference to a component of type C, stored in `member`; setting a component of another type clears it.
template <class T, class C>
void ComponentRef(TypeBuilder<T>& builder, std::string name, Handle<C> T::*member) {
    builder.template Field<Handle<Component>>(
        std::move(name), [member](const T& t) { return Handle<Component>((t.*member).Get()); },
        [member](T& t, const Handle<Component>& v) { t.*member = Handle<C>(dynamic_cast<C*>(v.Get())); });
}

/// The names of the nodes of a list of references, "[a,b,null]", read-only.
template <class H>
std::string NodeNames(const std::vector<H>& list) {
    std::string out = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += ",";
        out += list[i] ? list[i]->GetNode().Name() : "null";
    }
    return out + "]";
}

template <class T, class C>
void ComponentList(TypeBuilder<T>& builder, std::string name, std::vector<Handle<C>> T::*member) {
    builder.template Field<std::string>(
        std::move(name), [member](const T& t) { return NodeNames(t.*member); }, nullptr);
}

template <class T>
void NodeRef(TypeBuilder<T>& builder, std::string name, Handle<Node> T::*member) {
    builder.template Member<Handle<Node>>(std::move(name), member);
}

}  // namespace ss::game_reflection
