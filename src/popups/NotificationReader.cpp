/*
 * Parses a news document and picks the notification class from the "type" member. Read accepts a
 * single object or walks an array, passing each candidate to ReadObject, whose null result means
 * "not usable". The concrete class then reads the remaining members itself through FromJson.
 */
#include "popups/NotificationReader.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/data/JsonValue.h"
#include "popups/ImageNotification.h"
#include "popups/TextNotification.h"

namespace ss {

std::unique_ptr<NotificationBase> NotificationReader::Read(std::string_view document) {
    std::string reason;
    const std::optional<JsonValue> parsed = JsonValue::Parse(document, &reason);
    if (!parsed) {
        Log::Error("Notification: the document is not JSON (" + reason + ")");
        return nullptr;
    }
    if (parsed->IsObject()) return ReadObject(*parsed);
    if (!parsed->IsArray()) {
        Log::Error("Notification: the document is neither an object nor an array");
        return nullptr;
    }
    // A null result moves on to the next element: with an unknown type first and a valid text
    // notification second, the first is logged and the second returned. Later elements are not
    // looked at, and an empty array falls through to the error below.
    for (const JsonValue& element : parsed->Elements())
        if (auto notification = ReadObject(element)) return notification;
    Log::Error("Notification: the document holds no readable notification");
    return nullptr;
}

std::unique_ptr<NotificationBase> NotificationReader::ReadObject(const JsonValue& object) {
    if (!object.IsObject()) {
        Log::Error("Notification: a notification is not an object");
        return nullptr;
    }
    if (!object.HasMemberOf("type", JsonValue::Kind::String)) {
        Log::Error("Notification: 'type' is missing or is not a string");
        return nullptr;
    }
    const std::string type = object.GetString("type");
    if (type == TextType) return TextNotification::FromJson(object);
    if (type == ImageType) return ImageNotification::FromJson(object);
    Log::Error("Notification: unknown type '" + type + "'");
    return nullptr;
}

}  // namespace ss
