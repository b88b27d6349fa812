#pragma once
// A completion record: the problem form and the id of the task done.

#include <cstdint>

#include "effects/SerializableKeyValuePair.h"
#include "tasks/Activities.h"

namespace ss {

class ActivityIdPair : public SerializableKeyValuePair<Activities, int32_t> {
  public:
    ActivityIdPair() : SerializableKeyValuePair(Activities::none, -1) {}
    ActivityIdPair(Activities activity, int32_t id) : SerializableKeyValuePair(activity, id) {}
};

}  // namespace ss
