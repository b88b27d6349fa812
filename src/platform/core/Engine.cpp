/*
 * Runs the frame loop, owns the node trees and schedules routines for the one live engine. Each
 * step advances the clocks, takes a snapshot of the components on active nodes and drives their
 * hooks from it, resumes routines once before LateUpdate and once after rendering, then carries
 * out queued destroys and a requested scene change. User callbacks may create, destroy or
 * deactivate almost anything, so loops that call them walk copied lists of handles and check each
 * entry again before use. Routines are kept by id, and one that is running is freed after it
 * suspends.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ss {
namespace {

Engine* current = nullptr;
// Lives outside the engine, so the count carries on when one engine is destroyed and another is
// built.
std::uint64_t sceneVersion = 1;
// Lets a fixed step or a timed wait that rounding leaves a hair short still count as due.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

// The scheduler's record of one routine: the coroutine stack plus what its innermost coroutine
// waits for. `running` guards the entry against being erased while its own code is on the call
// stack.
struct Engine::RoutineEntry {
    RoutineId id = 0;
    Handle<Component> owner;
    Routine root;
    std::vector<Routine::CoHandle> stack;  // root first, then nested routines being awaited
    WaitKind kind = WaitKind::None;
    double deadline = 0;
    std::int64_t frameSet = 0;
    bool setInEndOfFrame = false;
    std::function<bool()> predicate;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

Engine::Engine() {
    SS_ASSERT(current == nullptr, "only one Engine may exist at a time");
    current = this;
    Time::S() = Time::State{};
    Input::Reset();
}

// The loop reads `roots` afresh on each pass, so nodes created by destroy callbacks are taken down
// too. `current` is cleared last because those callbacks may still ask for the engine.
Engine::~Engine() {
    tearingDown = true;
    while (!roots.empty()) {
        std::unique_ptr<Node> root = std::move(roots.back());
        roots.pop_back();
        DestroyNodeNow(std::move(root));
    }
    FlushDestroys();
    routines.clear();
    current = nullptr;
}

Engine* Engine::Current() {
    return current;
}
std::uint64_t Engine::SceneVersion() {
    return sceneVersion;
}
void Engine::MarkSceneChanged() {
    ++sceneVersion;
}

// --- frame loop ---

void Engine::Step(float delta) {
    // Unscaled time takes the raw delta and game time the scaled one: a delta of 0.02 at scale 0.5
    // moves them by 0.02 and 0.01.
    Time::State& t = Time::S();
    t.frameCount += 1;
    t.unscaledDelta = delta;
    t.unscaledNow += delta;
    t.delta = delta * t.scale;
    t.now += t.delta;

    Input::BeginFrame();
    InputStage.Invoke();

    // Taken after the input stage, so nodes made there join this frame. Components added later in
    // the frame get their first Start and Update in the next one.
    const std::vector<Handle<Component>> snapshot = Snapshot();
    RunStarts(snapshot);

    fixedAccumulator += t.delta;
    // Runs as many fixed steps as the gathered time covers. With 2.5 steps' worth the body runs
    // twice, and the half left over makes fixedFraction 0.5.
    while (fixedAccumulator >= Time::kFixedDelta - kTimeEpsilon) {
        fixedAccumulator -= Time::kFixedDelta;
        t.fixedNow += Time::kFixedDelta;
        t.inFixedStep = true;
        ForEachLive(snapshot, [](Component& c) { c.FixedUpdate(); });
        FixedStage.Invoke();
        t.inFixedStep = false;
    }
    // The epsilon can leave the accumulator slightly below zero, hence the clamp.
    t.fixedFraction = std::clamp(static_cast<float>(fixedAccumulator / Time::kFixedDelta), 0.0f, 1.0f);
    AfterFixedStage.Invoke();

    ForEachLive(snapshot, [](Component& c) {
        // Catches components that were disabled when RunStarts passed and have been enabled since.
        // Start may disable or destroy its component, so the state is checked again before Update.
        if (!c.started) {
            c.started = true;
            c.Start();
        }
        if (c.IsActiveAndEnabled()) c.Update();
    });
    ResumeRoutines(false);
    ForEachLive(snapshot, [](Component& c) { c.LateUpdate(); });
    RenderStage.Invoke();
    ForEachLive(snapshot, [](Component& c) { c.OnPostRender(); });
    ResumeRoutines(true);
    FlushDestroys();

    if (pendingScene >= 0) {
        // Cleared before the builder runs, so a LoadScene call made by the builder is kept for the
        // end of the next frame. An index without a builder logs an error and leaves the present
        // scene running.
        const int index = std::exchange(pendingScene, -1);
        auto it = scenes.find(index);
        if (it == scenes.end()) {
            Log::Error("Engine: scene " + std::to_string(index) + " is not registered");
        } else {
            while (!roots.empty()) {
                std::unique_ptr<Node> root = std::move(roots.back());
                roots.pop_back();
                DestroyNodeNow(std::move(root));
            }
            FlushDestroys();
            // Set before the builder is called, so code that runs during the build already sees
            // the new index.
            activeScene = index;
            it->second(*this);
        }
    }
}

void Engine::StepFrames(int frames, float delta) {
    for (int i = 0; i < frames; ++i) Step(delta);
}

// Lists components depth first, parents before children and siblings in order. An inactive node is
// skipped with its whole subtree; disabled components are still listed, because ForEachLive
// filters them at call time and they may be enabled by then.
std::vector<Handle<Component>> Engine::Snapshot() const {
    std::vector<Handle<Component>> out;
    out.reserve(snapshotSize);  // about as many as last time: no growing on the way
    std::vector<const Node*> stack;
    stack.reserve(64);
    // Pushed in reverse so that the stack pops the first root first.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        if (!n->activeInHierarchy) continue;
        for (const auto& c : n->components) out.emplace_back(c.get());
        for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) stack.push_back(it->get());
    }
    snapshotSize = out.size();
    return out;
}

template <class F>
void Engine::ForEachLive(const std::vector<Handle<Component>>& snapshot, F&& f) {
    // The test is made just before each call, since an earlier call in the same pass may have
    // destroyed or disabled this component.
    for (const Handle<Component>& h : snapshot) {
        Component* c = h.Get();
        if (c && c->awoken && c->IsActiveAndEnabled()) f(*c);
    }
}

void Engine::RunStarts(const std::vector<Handle<Component>>& snapshot) {
    ForEachLive(snapshot, [](Component& c) {
        if (!c.started) {
            c.started = true;
            c.Start();
        }
    });
}

// --- scene ---

Node& Engine::CreateNode(std::string name) {
    std::unique_ptr<Node> node(new Node(std::move(name)));
    Node& n = *node;
    roots.push_back(std::move(node));
    MarkSceneChanged();
    return n;
}

// Splits "A/B/C" into the root name "A" and the rest "B/C". Several roots may share a name, so a
// root without the rest of the path does not end the search.
Node* Engine::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& root : roots) {
        if (root->name != rootName) continue;
        if (Node* found = root->Find(rest)) return found;
    }
    return nullptr;
}

// The handle detects a component that its own Awake destroyed. `awoken` is set before the call so
// that activation from inside Awake cannot run it twice, and OnEnable follows only if the
// component is still wanted.
void Engine::CallAwakeAndEnable(Component& c) {
    Handle<Component> h(c);
    if (!c.awoken) {
        c.awoken = true;
        c.Awake();
    }
    if (h && c.enabled && !c.destroyRequested && c.node->activeInHierarchy) c.OnEnable();
}

std::vector<Handle<Node>> Engine::UpdateActivationFlags(Node& top) {
    // Flags first, for the whole subtree, so that callbacks see a consistent hierarchy; then the calls.
    std::vector<Handle<Node>> changed;
    std::vector<Node*> stack{&top};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // The parent's flag is already up to date here because parents are popped first. If a
        // node's flag does not change, its descendants' flags cannot change either, so the subtree
        // is skipped.
        const bool should = n->activeSelf && (n->parent ? n->parent->activeInHierarchy : true);
        if (should == n->activeInHierarchy) continue;
        n->activeInHierarchy = should;
        changed.emplace_back(n);
        for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) stack.push_back(it->get());
    }
    return changed;
}

void Engine::Activated(Node& top) {
    for (const Handle<Node>& h : UpdateActivationFlags(top)) {
        Node* n = h.Get();
        if (!n || !n->activeInHierarchy) continue;
        // Copied to handles because Awake and OnEnable may add or remove components on this node.
        std::vector<Handle<Component>> comps;
        for (const auto& c : n->components) comps.emplace_back(c.get());
        for (const auto& hc : comps) {
            Component* c = hc.Get();
            if (c && !c->destroyRequested && n->activeInHierarchy) CallAwakeAndEnable(*c);
        }
    }
}

void Engine::Deactivated(Node& top) {
    for (const Handle<Node>& h : UpdateActivationFlags(top)) {
        Node* n = h.Get();
        if (!n || n->activeInHierarchy) continue;
        std::vector<Handle<Component>> comps;
        for (const auto& c : n->components) comps.emplace_back(c.get());
        for (const auto& hc : comps) {
            Component* c = hc.Get();
            if (!c) continue;
            // Routines are stopped even for a disabled or unawoken component. The node is already
            // flagged inactive, so a routine that OnDisable tries to start is refused.
            StopRoutinesOf(*c);
            if (c->awoken && c->enabled && !c->destroyRequested) c->OnDisable();
        }
    }
}

// --- destroy ---

void Engine::Destroy(Node& node) {
    // A node inside a subtree that is already waiting is still detached at once: callers rely on it.
    if (node.destroyRequested && node.parent == nullptr) return;
    auto& list = node.SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &node; });
    if (it == list.end()) return;  // already taken out by an immediate destroy
    // Ownership moves to the pending list, which keeps the node alive until the next flush. Its
    // activeInHierarchy flag is left as it was, and DisableForDestroy relies on it to decide
    // whether OnDisable is due.
    std::unique_ptr<Node> owned = std::move(*it);
    list.erase(it);
    MarkSubtreeDestroyRequested(node);
    node.parent = nullptr;
    pendingNodes.push_back(std::move(owned));
    MarkSceneChanged();
}

void Engine::MarkSubtreeDestroyRequested(Node& node) {
    node.destroyRequested = true;
    for (const auto& child : node.children) MarkSubtreeDestroyRequested(*child);
}

void Engine::Destroy(Component& component) {
    if (component.destroyRequested) return;
    // The flag keeps a second call from queuing the component twice. It stays in its node's list
    // until the flush.
    component.destroyRequested = true;
    pendingComponents.emplace_back(component);
    MarkSceneChanged();
}

// Runs the destroy hooks and frees the subtree before returning, so the caller's reference is dead
// afterwards. A node already moved to the pending list is not found and is left for the flush.
void Engine::DestroyImmediate(Node& node) {
    auto& list = node.SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &node; });
    if (it == list.end()) return;
    std::unique_ptr<Node> owned = std::move(*it);
    list.erase(it);
    node.destroyRequested = true;
    node.parent = nullptr;
    DestroyNodeNow(std::move(owned));
    MarkSceneChanged();
}

void Engine::DestroyImmediate(Component& component) {
    component.destroyRequested = true;
    DestroyComponentNow(component);
    MarkSceneChanged();
}

void Engine::FlushDestroys() {
    // Destroy callbacks may destroy more; keep going until nothing is pending.
    for (int round = 0; round < 64 && (!pendingNodes.empty() || !pendingComponents.empty()); ++round) {
        // Swapping the queue out lets callbacks append to a fresh one, which the next round
        // handles. After 64 rounds the loop gives up, and whatever is still queued waits for the
        // next flush.
        std::vector<Handle<Component>> comps;
        comps.swap(pendingComponents);
        for (const auto& h : comps)
            if (Component* c = h.Get()) DestroyComponentNow(*c);
        std::vector<std::unique_ptr<Node>> nodes;
        nodes.swap(pendingNodes);
        for (auto& n : nodes) DestroyNodeNow(std::move(n));
    }
}

// Disables the whole subtree before DestroyNodeNow sends any OnDestroy. Nodes that are inactive
// are passed over, as their OnDisable belongs to the earlier deactivation.
void Engine::DisableForDestroy(Node& node) {
    std::vector<Handle<Component>> comps;
    for (const auto& c : node.components) comps.emplace_back(c.get());
    for (const auto& h : comps) {
        Component* c = h.Get();
        if (!c) continue;
        StopRoutinesOf(*c);
        if (c->awoken && c->enabled && node.activeInHierarchy) c->OnDisable();
    }
    std::vector<Handle<Node>> kids;
    for (const auto& child : node.children) kids.emplace_back(child.get());
    for (const auto& k : kids)
        if (Node* child = k.Get()) DisableForDestroy(*child);
}

void Engine::DestroyNodeNow(std::unique_ptr<Node> node) {
    DisableForDestroy(*node);
    // OnDestroy over the subtree, parents first.
    std::vector<Handle<Node>> order;
    std::vector<Node*> stack{node.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        order.emplace_back(n);
        for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) stack.push_back(it->get());
    }
    for (const auto& hn : order) {
        Node* n = hn.Get();
        if (!n) continue;
        n->destroyRequested = true;
        std::vector<Handle<Component>> comps;
        for (const auto& c : n->components) comps.emplace_back(c.get());
        for (const auto& hc : comps) {
            Component* c = hc.Get();
            if (!c) continue;
            // Stopped a second time because an OnDisable in the first pass may have started a
            // routine while its node was still active.
            StopRoutinesOf(*c);
            c->destroyRequested = true;
            if (c->awoken)
                c->OnDestroy();
            else
                c->OnDestroyUnawoken();
        }
    }
    // Freed after all the hooks have run, so an OnDestroy can still reach its parent and children
    // unless a callback destroyed them at once.
    node.reset();
}

void Engine::DestroyComponentNow(Component& c) {
    Node& node = *c.node;
    StopRoutinesOf(c);
    if (c.awoken && c.enabled && node.activeInHierarchy) c.OnDisable();
    if (c.awoken)
        c.OnDestroy();
    else
        c.OnDestroyUnawoken();
    // Looked up after the hooks, which may have changed the list. Erasing the entry frees the
    // component, so `c` must not be used past this point.
    auto& list = node.components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

// --- routines ---

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return 0;
    if (!owner.node->activeInHierarchy || owner.destroyRequested) {
        Log::Warning("Routine not started: node '" + owner.node->Name() + "' is inactive");
        return 0;
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = ++nextRoutineId;
    entry->owner = Handle<Component>(owner);
    entry->stack.push_back(routine.Handle());
    entry->root = std::move(routine);
    // The entry sits on the heap behind a unique_ptr, so this reference holds even if the routine
    // starts others and the container rearranges itself.
    RoutineEntry& e = *entry;
    const RoutineId id = e.id;
    routines.emplace(id, std::move(entry));
    Resume(e);
    // A routine that ended before its first wait is removed at once. The caller still gets its id,
    // and stopping that id later does nothing.
    if (e.finished || e.stopRequested) FinishRoutine(id);
    return id;
}

void Engine::StopRoutine(RoutineId id) {
    auto it = routines.find(id);
    if (it == routines.end()) return;
    if (it->second->running) {
        // Never destroy a coroutine while it runs: the scheduler frees it when it suspends.
        it->second->stopRequested = true;
        return;
    }
    routines.erase(it);
}

void Engine::StopRoutinesOf(const Component& owner) {
    const ObjectRef ref = owner.Ref();
    // Ids are gathered first because StopRoutine erases from the container being walked.
    std::vector<RoutineId> ids;
    for (const auto& [id, e] : routines)
        if (e->owner.Ref() == ref) ids.push_back(id);
    for (RoutineId id : ids) StopRoutine(id);
}

void Engine::FinishRoutine(RoutineId id) {
    auto it = routines.find(id);
    if (it != routines.end() && !it->second->running) routines.erase(it);
}

// Runs the innermost coroutine until it hits a real wait, the root ends or a stop is requested. If
// the root awaits a nested routine, the child is pushed and run in the same call; when it is done
// it is popped and the root goes on without losing a frame.
void Engine::Resume(RoutineEntry& e) {
    e.running = true;
    while (true) {
        Routine::CoHandle top = e.stack.back();
        top.resume();
        // Tested before anything else: the caller erases a stopped entry, so there is no point in
        // recording its wait.
        if (e.stopRequested) break;
        if (top.done()) {
            if (e.stack.size() == 1) {
                e.finished = true;
                break;
            }
            e.stack.pop_back();
            continue;
        }
        Routine::promise_type& p = top.promise();
        if (p.waitKind == WaitKind::Nested) {
            Routine::CoHandle child = std::exchange(p.nested, {});
            p.waitKind = WaitKind::None;
            // An empty or already finished child is not pushed, so the parent simply resumes.
            if (child && !child.done()) e.stack.push_back(child);
            continue;
        }
        RecordWait(e);
        break;
    }
    e.running = false;
}

void Engine::RecordWait(RoutineEntry& e) {
    Routine::promise_type& p = e.stack.back().promise();
    // A suspension that names no wait counts as waiting for the next frame.
    e.kind = p.waitKind == WaitKind::None ? WaitKind::NextFrame : p.waitKind;
    e.frameSet = Time::FrameCount();
    e.setInEndOfFrame = inEndOfFrame;
    e.predicate = nullptr;
    switch (e.kind) {
        case WaitKind::Seconds:
            e.deadline = Time::Now() + p.waitSeconds;
            break;
        case WaitKind::SecondsRealtime:
            e.deadline = Time::UnscaledNow() + p.waitSeconds;
            break;
        case WaitKind::Until:
            e.predicate = std::move(p.waitPredicate);
            break;
        default:
            break;
    }
    // Cleared so that a later suspension without a wait is not taken for a repeat of this one.
    p.waitKind = WaitKind::None;
}

bool Engine::WaitSatisfied(const RoutineEntry& e, bool endOfFrame) const {
    const std::int64_t frame = Time::FrameCount();
    // An end-of-frame wait set during frame 5's Update ends in frame 5's closing pass; one set
    // inside that pass has to wait for frame 6, or a loop would wait on the same frame.
    if (e.kind == WaitKind::EndOfFrame) return endOfFrame && (e.frameSet < frame || !e.setInEndOfFrame);
    // Other waits end only in the pass before LateUpdate and in a later frame than they began, so
    // even a wait of 0 seconds costs a frame.
    if (endOfFrame || e.frameSet >= frame) return false;
    switch (e.kind) {
        case WaitKind::Seconds:
            return Time::Now() + kTimeEpsilon >= e.deadline;
        case WaitKind::SecondsRealtime:
            return Time::UnscaledNow() + kTimeEpsilon >= e.deadline;
        case WaitKind::Until:
            return !e.predicate || e.predicate();
        default:
            return true;
    }
}

std::optional<double> Engine::SecondsUntilTimedRoutine() const {
    std::optional<double> first;
    for (const auto& [id, e] : routines) {
        if (e->running || e->finished || !e->owner) continue;
        double seconds;
        if (e->kind == WaitKind::Seconds) {
            if (Time::Scale() <= 0) continue;  // game time stands still
            // Converts game time to real time: 3 game seconds left at scale 0.5 are 6 real ones.
            // Overdue waits are raised to 0 below, and the result is empty if no timed routine
            // qualifies.
            seconds = (e->deadline - Time::Now()) / Time::Scale();
        } else if (e->kind == WaitKind::SecondsRealtime) {
            seconds = e->deadline - Time::UnscaledNow();
        } else {
            continue;
        }
        seconds = std::max(0.0, seconds);
        if (!first || seconds < *first) first = seconds;
    }
    return first;
}

void Engine::ResumeRoutines(bool endOfFrame) {
    inEndOfFrame = endOfFrame;
    // Routines started during this pass are not in the list, and each id is looked up again
    // because an earlier routine may have stopped it.
    std::vector<RoutineId> ids;
    ids.reserve(routines.size());
    for (const auto& [id, e] : routines) ids.push_back(id);
    for (RoutineId id : ids) {
        auto it = routines.find(id);
        if (it == routines.end()) continue;
        RoutineEntry& e = *it->second;
        if (e.running) continue;
        if (!e.owner) {
            routines.erase(it);
            continue;
        }
        if (!WaitSatisfied(e, endOfFrame)) continue;
        Resume(e);
        if (e.finished || e.stopRequested) FinishRoutine(id);
    }
    inEndOfFrame = false;
}

// --- application notices ---

void Engine::SendApplicationFocus(bool focused) {
    const auto snapshot = Snapshot();
    ForEachLive(snapshot, [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SendApplicationPause(bool paused) {
    const auto snapshot = Snapshot();
    ForEachLive(snapshot, [paused](Component& c) { c.OnApplicationPause(paused); });
}

// --- scenes by index ---

void Engine::RegisterScene(int index, SceneBuilder builder) {
    scenes[index] = std::move(builder);
}
void Engine::LoadScene(int index) {
    // Only noted here and acted on at the end of Step, so the last call in a frame wins and a
    // negative index withdraws an earlier request.
    pendingScene = index;
}

}  // namespace ss
