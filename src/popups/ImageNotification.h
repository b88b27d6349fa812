#pragma once
// A notification shown as a picture popup advertising another app: Yes (held past the hold-to-unlock
// gate) opens that app's store page; a close button dismisses it.

#include <memory>
#include <string>

#include "platform/core/Handle.h"
#include "popups/NotificationBase.h"
#include "promotion/NativePluginFactory.h"

namespace ss {

class Texture;

class ImageNotification : public NotificationBase {
public:
    /// Reads a notification object; nullptr, logged, when a member is missing or of another type.
    static std::unique_ptr<ImageNotification> FromJson(const JsonValue& object);

    /// Store package names of the advertised app's free and paid editions; handed to the host only as
    /// arguments.
    std::string FreePackage;
    std::string PaidPackage;
    /// The object's "prefix", or the id when it has none.
    std::string Prefix;
    /// Address of the popup picture.
    std::string BackgroundUrl;
    /// The fetched picture; empty until fetched. Not owned.
    Handle<Texture> Background;

    /// Shows nothing (false) while there is no picture.
    bool Show(NavigationControl& page) override;

private:
    ImageNotification() = default;
    void OnYes();

    NativePluginFactory pluginFactory;
};

}  // namespace ss
