/*
 * Measures a strip item by its collider box, so the layout follows the touchable area.
 */
#include "animation/StripItem.h"

#include "platform/core/Node.h"
#include "platform/widgets/BoxCollider.h"

namespace ss {

float StripItem::Width() const {
    const BoxCollider* box = GetNode().GetComponent<BoxCollider>();
    return box ? box->size.x : 0;
}

}  // namespace ss
