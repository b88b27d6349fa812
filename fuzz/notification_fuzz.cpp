// Feeds arbitrary bytes to the notification object reader as a news document: nothing may crash, hang or
// read out of bounds, and whatever it reads must be one of the two kinds with the members it promises.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Log.h"
#include "popups/ImageNotification.h"
#include "popups/NotificationReader.h"
#include "popups/TextNotification.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool setUp = [] {
        ss::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)setUp;
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    const auto notification = ss::NotificationReader::Read(document);
    if (!notification) return 0;
    Check(notification->NotificationId() == ss::NotificationBase::NotificationPrefix + notification->Id);
    if (notification->Type == ss::NotificationReader::TextType) {
        Check(dynamic_cast<ss::TextNotification*>(notification.get()) != nullptr);
    } else {
        Check(notification->Type == ss::NotificationReader::ImageType);
        const auto* image = dynamic_cast<ss::ImageNotification*>(notification.get());
        Check(image != nullptr && !image->Background);
    }
    return 0;
}
