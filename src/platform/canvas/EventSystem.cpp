/*
 * Routes each frame's pointer events to handlers on the canvases. Enabling a system adds it to a
 * shared list and hooks it to the engine's input stage; only the first live entry of that list
 * dispatches. A press is stored under its pointer id with the handlers found at that time, so
 * pointers held together stay separate. The release looks the press up, ends it, and then decides
 * whether it was a click.
 */
#include "platform/canvas/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/GraphicRaycaster.h"
#include "platform/canvas/IPointerClickHandler.h"
#include "platform/canvas/IPointerDownHandler.h"
#include "platform/core/Engine.h"

namespace ss {
namespace {

std::vector<Handle<EventSystem>>& EnabledSystems() {
    static std::vector<Handle<EventSystem>> systems;
    return systems;
}

/// The nearest enabled component of kind H on `node` or above it, stopping at the canvas.
template <class H>
Component* NearestHandler(Node* node) {
    for (Node* n = node; n; n = n->Parent()) {
        for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
            Component& c = n->ComponentAt(i);
            // The handler interfaces do not derive from Component, so the match is a cast across
            // the object's bases. A disabled handler is passed over and the search goes on
            // upwards.
            if (dynamic_cast<H*>(&c) && c.IsActiveAndEnabled()) return &c;
        }
        // The test comes after the component loop, so handlers on the canvas's own node still
        // count.
        if (n->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

}  // namespace

EventSystem::EventSystem() = default;

EventSystem* EventSystem::Current() {
    auto& systems = EnabledSystems();
    // Removing dead and inactive entries first leaves the earliest enabled live system at the
    // front.
    std::erase_if(systems, [](const Handle<EventSystem>& h) { return !h || !h->IsActiveAndEnabled(); });
    return systems.empty() ? nullptr : systems.front().Get();
}

Node* EventSystem::RaycastAll(Vec2 screenPixel) {
    for (Canvas* canvas : Canvas::EnabledCanvases()) {
        const GraphicRaycaster* raycaster = canvas->GetNode().GetComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->Enabled()) continue;
        if (Graphic* g = raycaster->Raycast(screenPixel)) return &g->GetNode();
    }
    return nullptr;
}

void EventSystem::OnEnable() {
    EnabledSystems().emplace_back(this);
    if (Engine* e = Engine::Current())
        inputListener = e->InputStage.Add([h = Handle<EventSystem>(this)] {
            if (EventSystem* system = h.Get()) system->Dispatch();
        });
}

void EventSystem::OnDisable() {
    std::erase_if(EnabledSystems(), [this](const Handle<EventSystem>& h) { return !h || h.Get() == this; });
    if (Engine* e = Engine::Current()) e->InputStage.Remove(inputListener);
    inputListener = 0;
    // Held pointers end without a click, so no handler stays pressed.
    auto held = std::move(presses);
    presses.clear();
    for (auto& [id, press] : held)
        if (auto* down = dynamic_cast<IPointerDownHandler*>(press.downHandler.Get()))
            down->OnPointerUp({id, {}, press.node});
}

void EventSystem::Dispatch() {
    if (Current() != this) return;
    for (const PointerEvent& e : Input::PointerEvents()) HandleEvent(e);
}

void EventSystem::HandleEvent(const PointerEvent& e) {
    if (e.phase == PointerPhase::Moved) return;
    if (e.phase == PointerPhase::Began) {
        Node* hit = RaycastAll(e.position);
        Press press;
        press.node = Handle<Node>(hit);
        press.downHandler = Handle<Component>(NearestHandler<IPointerDownHandler>(hit));
        press.clickHandler = Handle<Component>(NearestHandler<IPointerClickHandler>(hit));
        presses[e.id] = press;
        if (auto* down = dynamic_cast<IPointerDownHandler*>(press.downHandler.Get()))
            down->OnPointerDown({e.id, e.position, press.node});
        return;
    }
    auto it = presses.find(e.id);
    // A pointer that went down before this system was listening, or whose press OnDisable already
    // ended, has no entry.
    if (it == presses.end()) return;
    // Copied and erased before the calls below, since a handler may disable this system and so
    // clear the map.
    const Press press = it->second;
    presses.erase(it);
    const PointerEventData data{e.id, e.position, press.node};
    if (auto* down = dynamic_cast<IPointerDownHandler*>(press.downHandler.Get())) down->OnPointerUp(data);
    // Read only after OnPointerUp, which may have destroyed the component.
    Component* click = press.clickHandler.Get();
    if (!click) return;
    // Handlers are compared, not graphics: going down on a button's label and up on its icon is
    // still a click.
    if (NearestHandler<IPointerClickHandler>(RaycastAll(e.position)) != click) return;
    if (auto* handler = dynamic_cast<IPointerClickHandler*>(click)) handler->OnPointerClick(data);
}

}  // namespace ss
