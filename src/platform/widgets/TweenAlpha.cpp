/*
 * Interpolates alpha linearly by the eased value: from 1 to 0 at 0.25 sets 0.75. A node with
 * neither target is left alone.
 */
#include "platform/widgets/TweenAlpha.h"

#include "platform/core/Node.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace ss {

void TweenAlpha::OnUpdate(float v, bool) {
    const float a = from + (to - from) * v;
    if (Widget* w = GetNode().GetComponent<Widget>()) {
        w->SetAlpha(a);
    } else if (Panel* p = GetNode().GetComponent<Panel>()) {
        p->SetAlpha(a);
    }
}

}  // namespace ss
