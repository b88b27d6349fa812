/*
 * Ties a tap to one activity: OnClick raises Clicked with the key, and reflection can read or set
 * that key by its name.
 */
#include "game/ActivityButton.h"

#include <string>

#include "effects/EventSender.h"
#include "platform/reflect/Reflection.h"

namespace ss {

ActivityButton::ActivityButton() = default;

void ActivityButton::RegisterType() {
    Reflection::Register<ActivityButton>("ActivityButton")
        .Field<std::string>(
            "key", [](const ActivityButton& b) { return std::string(ActivityName(b.key)); },
            [](ActivityButton& b, const std::string& v) {
                // A name that matches no activity leaves the key as it was.
                if (auto a = ActivityFromName(v)) b.key = *a;
            })
        .Method("OnClick", [](ActivityButton& b) { b.OnClick(); });
}

void ActivityButton::OnClick() {
    EventSender::SendEvent(Clicked, key);
}

}  // namespace ss
