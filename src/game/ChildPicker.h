#pragma once
// "Who is playing?": the children's pictures with their names, the last chosen child first. A tap on a
// picture makes that child the one who plays and starts their game; the back key leaves the game, as it
// does on the main screen. Built by PickerSceneBuilder when more than one child shares the device.

#include <cstdint>

#include "platform/core/Component.h"

namespace ss {

class ChildPicker : public Component {
    SS_COMPONENT(ChildPicker)

    /// Makes `id` the child who plays, installs their answer history and loads the game scene, built for
    /// them at the end of the next frame. Unknown ids do nothing.
    static void Pick(int32_t id);

  protected:
    void Update() override;
};

/// One picture of the picker: its tap picks `childId`.
class ChildCard : public Component {
    SS_COMPONENT(ChildCard)

    int32_t childId = 0;
    /// Bound (the picture's tap).
    void Pick() { ChildPicker::Pick(childId); }
};

}  // namespace ss
