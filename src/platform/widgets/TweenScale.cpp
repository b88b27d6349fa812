/*
 * Interpolates the local scale linearly by the eased value on each sample.
 */
#include "platform/widgets/TweenScale.h"

#include "platform/core/Node.h"

namespace ss {

void TweenScale::OnUpdate(float v, bool) {
    GetTransform().SetLocalScale(from + (to - from) * v);
}

}  // namespace ss
