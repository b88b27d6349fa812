#pragma once
// The engine: owns the scene roots, runs the frame loop and the routines, defers destroys.
//
// Sections: frame loop; scene; destroy; routines; application notices; scenes by index.
// Frame order: input, fixed steps (0.02 s of scaled time each, as many as fit), Start of new
// components, Update, routines resumed, LateUpdate, render, end-of-frame routines, deferred destroys,
// scene loads.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Node.h"
#include "platform/core/Routine.h"

namespace ss {

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that currently exists (one at a time), or nullptr.
    static Engine* Current();

    // --- frame loop ---
    /// Runs one frame of `delta` unscaled seconds.
    void Step(float delta);
    /// Runs `frames` frames of a fixed delta (headless hosts and tests).
    void StepFrames(int frames, float delta = 1.0f / 60.0f);
    /// Raised at the input stage of each frame, after the device events are latched (touch dispatch).
    Event<> InputStage;
    /// Raised after the FixedUpdate calls of each fixed step (physics steps its world here).
    Event<> FixedStage;
    /// Raised once each frame after its fixed steps, before Update, with Time::FixedFraction() set
    /// (physics places its moving bodies between their last two steps here).
    Event<> AfterFixedStage;
    /// Raised at the render stage of each frame (renderers).
    Event<> RenderStage;
    /// A counter that changes whenever something that may show on screen changes; hosts skip drawing
    /// while it stands still.
    static std::uint64_t SceneVersion();
    static void MarkSceneChanged();

    // --- scene ---
    Node& CreateNode(std::string name);
    std::size_t RootCount() const { return roots.size(); }
    Node& Root(std::size_t index) const { return *roots[index]; }
    /// A node by names from a scene root joined with "/" (the first root of that name that has it).
    Node* Find(std::string_view path) const;
    /// The first T in the scene, depth first over the roots.
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& root : roots)
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& root : roots)
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

    // --- destroy ---
    /// Detaches the node from its parent at once and destroys it at the end of the frame.
    void Destroy(Node& node);
    /// Destroys the component at the end of the frame.
    void Destroy(Component& component);
    void DestroyImmediate(Node& node);
    void DestroyImmediate(Component& component);

    // --- routines ---
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component& owner);
    std::size_t RunningRoutineCount() const { return routines.size(); }
    /// Real seconds from the last frame's time until the first routine waiting out a time may go on
    /// (a blink): a host stepping slowly can wake for it. Nothing when no routine waits on a clock.
    std::optional<double> SecondsUntilTimedRoutine() const;

    // --- application notices ---
    void SendApplicationFocus(bool focused);
    void SendApplicationPause(bool paused);

    // --- scenes by index ---
    using SceneBuilder = std::function<void(Engine&)>;
    void RegisterScene(int index, SceneBuilder builder);
    /// Replaces the scene at the end of this frame: every root is destroyed, then the builder runs.
    void LoadScene(int index);
    int ActiveSceneIndex() const { return activeScene; }

  private:
    friend class Node;
    friend class Component;
    struct RoutineEntry;

    std::vector<std::unique_ptr<Node>>& Roots() { return roots; }
    static std::vector<Handle<Node>> UpdateActivationFlags(Node& top);
    void Activated(Node& node);
    void Deactivated(Node& node);
    void CallAwakeAndEnable(Component& c);
    std::vector<Handle<Component>> Snapshot() const;
    template <class F>
    void ForEachLive(const std::vector<Handle<Component>>& snapshot, F&& f);
    void RunStarts(const std::vector<Handle<Component>>& snapshot);
    void ResumeRoutines(bool endOfFrame);
    void Resume(RoutineEntry& entry);
    bool WaitSatisfied(const RoutineEntry& entry, bool endOfFrame) const;
    void RecordWait(RoutineEntry& entry);
    void FinishRoutine(RoutineId id);
    void FlushDestroys();
    void DestroyNodeNow(std::unique_ptr<Node> node);
    void DestroyComponentNow(Component& c);
    void DisableForDestroy(Node& node);
    static void MarkSubtreeDestroyRequested(Node& node);

    std::vector<std::unique_ptr<Node>> roots;
    std::vector<std::unique_ptr<Node>> pendingNodes;
    std::vector<Handle<Component>> pendingComponents;
    std::map<RoutineId, std::unique_ptr<RoutineEntry>> routines;
    mutable std::size_t snapshotSize = 0;  // components in the last Snapshot
    RoutineId nextRoutineId = 0;
    bool inEndOfFrame = false;
    double fixedAccumulator = 0;
    std::map<int, SceneBuilder> scenes;
    int activeScene = -1;
    int pendingScene = -1;
    bool tearingDown = false;
};

}  // namespace ss
