/*
 * Blends the two colours by the eased value and does nothing without a widget.
 */
#include "platform/widgets/TweenColor.h"

#include "platform/core/Node.h"
#include "platform/widgets/Widget.h"

namespace ss {

void TweenColor::OnUpdate(float v, bool) {
    if (Widget* w = GetNode().GetComponent<Widget>()) w->SetColor(Color::Lerp(from, to, v));
}

}  // namespace ss
