#pragma once
// Base of the scene-wide one-instance components: one instance slot per type T, where T derives from
// ComponentSingletone<T>. The slot holds the component weakly, so a destroyed instance reads as none.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace ss {

template <class T>
class ComponentSingletone : public Component {
  public:
    /// The live instance. When there is none, logs an error, creates a node named "Singletone" with a
    /// new T on it (its Awake runs at once) and keeps that one. Never empty.
    static T& Instance() {
        if (T* live = slot.Get()) return *live;
        Log::Error("ComponentSingletone: No singleton of exists! Creating new one");
        Node& node = Engine::Current()->CreateNode("Singletone");
        T& created = node.AddComponent<T>();
        slot = Handle<T>(created);
        return created;
    }

    /// True while a live instance is in the slot (does not create one).
    static bool HasInstance() { return slot.Get() != nullptr; }
    /// Forgets the instance (the component itself stays), so that the next scene's instance takes the slot.
    static void ResetSlot() { slot.Reset(); }

  protected:
    /// Each derived type calls this with itself first thing in its Awake. The first live instance takes
    /// the slot; a second one logs a warning and destroys its own node (at the end of the frame).
    void InitSingletone(T& inst) {
        T* live = slot.Get();
        if (!live) {
            slot = Handle<T>(inst);
            return;
        }
        if (live == &inst) return;
        Log::Warning("ComponentSingletone: singleton " + GetNode().Name() +
                     " already exists! Destroying new one");
        Engine::Current()->Destroy(GetNode());
    }

  private:
    inline static Handle<T> slot;
};

}  // namespace ss
