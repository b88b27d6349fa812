/*
 * Holds what the notification kinds share: reading and checking their JSON members, and the flag
 * telling whether the user still has to see them. The flag is read and written through Options
 * under NotificationId, so the same id in a later document finds the same flag. The read helpers
 * log a failure and return false, leaving the output untouched.
 */
#include "popups/NotificationBase.h"

#include "platform/core/Log.h"
#include "platform/data/JsonValue.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationControllerBase.h"
#include "shell/OptionsProviderBase.h"

namespace ss {

OptionsProviderBase* NotificationBase::Options = nullptr;

bool NotificationBase::NeedShowLater() const {
    if (!Options) {
        Log::Warning("Notification: no options store to read the later flag of " + NotificationId());
        // With no store nothing can be known about earlier runs, so the notification counts as not
        // yet acted on.
        return true;
    }
    return Options->IsShowNotificationLater(NotificationId());
}

void NotificationBase::DoNotShowLater() {
    if (!Options) {
        Log::Warning("Notification: no options store to keep the later flag of " + NotificationId());
        return;
    }
    Options->ShowNotificationLater(NotificationId(), false);
}

bool NotificationBase::ReadIdentity(const JsonValue& object) {
    const JsonValue id = object.Get("id");
    if (id.GetKind() == JsonValue::Kind::Integer) {
        // An integer 42 becomes the text "42", which gives the flag key "notification_42", the
        // same as for a string id "42".
        Id = std::to_string(id.AsInt64());
    } else if (!ReadString(object, "id", "id", Id)) {
        return false;
    }
    return ReadString(object, "type", "type", Type);
}

bool NotificationBase::ReadString(const JsonValue& object, std::string_view key, std::string_view path,
                                  std::string& out) {
    // The key is what gets looked up, while the path only names the member in the log, so a nested
    // member can be reported with its full position.
    if (!object.HasMemberOf(key, JsonValue::Kind::String)) {
        Log::Error("Notification: '" + std::string(path) + "' is missing or is not a string");
        return false;
    }
    out = object.GetString(key);
    return true;
}

bool NotificationBase::ReadObject(const JsonValue& object, std::string_view key, std::string_view path,
                                  JsonValue& out) {
    if (!object.HasMemberOf(key, JsonValue::Kind::Object)) {
        Log::Error("Notification: '" + std::string(path) + "' is missing or is not an object");
        return false;
    }
    out = object.Get(key);
    return true;
}

void NotificationBase::GoBack() {
    if (auto& controller = EntryPointBase::NavigationController) controller->GoBack();
}

}  // namespace ss
