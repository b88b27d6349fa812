#pragma once
// The timed gate: its action fires only once it has stayed open for `timeToWait` seconds, which a small
// child's tap does not do. Opened in front of the store's rating page, or to close every dialog.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "promotion/NativePluginFactory.h"

namespace ss {

class SpriteWidget;

class ChildLockPressEdition : public Component {
    SS_COMPONENT(ChildLockPressEdition)
    ChildLockPressEdition();

    enum class WindowType : int32_t { RateUs = 0, none = 3 };

    // Set when the scene is built. Seconds of scaled time.
    float timeToWait = 3;
    float closeDelay = 1;
    Handle<SpriteWidget> sprite;

    bool isChecked = false;
    /// Game time at which the gate was last enabled.
    double time = 0;
    WindowType typeWindow = WindowType::none;

    /// Raised each time the gate has fired and hidden itself.
    inline static Event<> PromoClosed;

    /// Opens the gate for `type`; the wait starts when the node becomes enabled.
    void Show(WindowType type);
    /// Bound: hides the gate after `closeDelay` seconds.
    void Close();

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    Routine CloseAfterDelay();
    NativePluginFactory plugins;
};

}  // namespace ss
