#pragma once
// One row of the problem-form dialog: a problem form and the toggle that enables it.

#include "effects/SerializableKeyValuePair.h"
#include "platform/core/Handle.h"
#include "tasks/Activities.h"

namespace ss {

class Toggle;

class ActivityTogglePair : public SerializableKeyValuePair<Activities, Handle<Toggle>> {
  public:
    ActivityTogglePair() : SerializableKeyValuePair(Activities::none, Handle<Toggle>()) {}
    ActivityTogglePair(Activities activity, Handle<Toggle> toggle)
        : SerializableKeyValuePair(activity, toggle) {}
};

}  // namespace ss
