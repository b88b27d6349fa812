#pragma once
// Turns a news document into a notification. The document is one notification object or an array of
// them (the first readable one is taken); "type" "text" makes a text notification, "image" a picture
// notification. Anything unreadable is logged and gives nothing.

#include <memory>
#include <string_view>

#include "popups/NotificationBase.h"

namespace ss {

class JsonValue;

class NotificationReader {
public:
    static constexpr const char* TextType = "text";
    static constexpr const char* ImageType = "image";

    /// The notification the document holds, or nullptr (logged).
    static std::unique_ptr<NotificationBase> Read(std::string_view document);
    /// One notification object, or nullptr (logged).
    static std::unique_ptr<NotificationBase> ReadObject(const JsonValue& object);
};

}  // namespace ss
