#pragma once
// Pointer input for the canvases. At the input stage of every frame the current event system takes the
// frame's pointer events, asks the raycasters of the enabled canvases (highest sorting order first)
// for the graphic under each, and tells the handlers on that graphic's node or its nearest ancestors:
//   Began: OnPointerDown of the nearest IPointerDownHandler
//   Ended: OnPointerUp of that same handler, then OnPointerClick of the nearest IPointerClickHandler
//          above the node the pointer went down on, when the pointer is still over that handler.
//
// At most one event system is current in a scene: the first one enabled; when it is disabled the next
// enabled one (in the order they were enabled) takes over. The others do nothing.

#include <map>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace ss {

class EventSystem : public Component {
    SS_COMPONENT(EventSystem)
    EventSystem();

    /// The current event system, or nullptr when none is enabled.
    static EventSystem* Current();
    /// The node of the topmost graphic under the screen pixel over every canvas with a raycaster.
    static Node* RaycastAll(Vec2 screenPixel);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Press {
        Handle<Node> node;
        Handle<Component> downHandler;
        Handle<Component> clickHandler;
    };
    void Dispatch();
    void HandleEvent(const PointerEvent& e);

    std::map<int, Press> presses;
    ListenerId inputListener = 0;
};

}  // namespace ss
