#pragma once
// A form record of the player: the problem form and whether it is enabled.

#include "effects/SerializableKeyValuePair.h"
#include "tasks/Activities.h"

namespace ss {

class CheckBoxesData : public SerializableKeyValuePair<Activities, bool> {
  public:
    CheckBoxesData() : SerializableKeyValuePair(Activities::none, false) {}
    CheckBoxesData(Activities activity, bool enabled) : SerializableKeyValuePair(activity, enabled) {}
};

}  // namespace ss
