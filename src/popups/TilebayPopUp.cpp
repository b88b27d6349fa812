/*
 * Takes the next free panel depth after the picture popup's own Awake.
 */
#include "popups/TilebayPopUp.h"

#include "platform/core/Node.h"
#include "platform/widgets/Panel.h"

namespace ss {

void TilebayPopUp::Awake() {
    SimpleImagePopUp::Awake();
    if (Panel* panel = GetNode().GetComponent<Panel>()) panel->SetDepth(Panel::NextFreeDepth());
}

}  // namespace ss
