#pragma once
// A notification published by the maker: built from one notification object (JSON), shown once as a
// popup on a page, remembering in the options store whether the user has already acted on it.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace ss {

class JsonValue;
class NavigationControl;
class OptionsProviderBase;

class NotificationBase {
public:
    virtual ~NotificationBase() = default;
    NotificationBase(const NotificationBase&) = delete;
    NotificationBase& operator=(const NotificationBase&) = delete;

    /// From the object's "id".
    std::string Id;
    /// From the object's "type".
    std::string Type;
    /// Raised when the notification's popup is destroyed.
    Event<> PopUpClosed;

    static constexpr const char* NotificationPrefix = "notification_";
    /// Where the later flags live; the application entry points it at the application's options when it
    /// is created. Not owned.
    static OptionsProviderBase* Options;

    /// "notification_" followed by the id.
    std::string NotificationId() const { return NotificationPrefix + Id; }
    /// True until the user has acted on this notification (also without an options store).
    bool NeedShowLater() const;
    void DoNotShowLater();

    virtual void OnPopUpClosed() { PopUpClosed.Invoke(); }
    /// Puts the notification's popup up on `page`; false when nothing could be shown.
    virtual bool Show(NavigationControl& page) = 0;

protected:
    NotificationBase() = default;
    /// Reads "id" (a string; an integer is taken as its decimal text) and "type"; false, logged, when
    /// either is missing or of another type.
    bool ReadIdentity(const JsonValue& object);
    /// The string member `key` of `object` into `out`; false, logged with `path`, when it is missing or
    /// of another type.
    static bool ReadString(const JsonValue& object, std::string_view key, std::string_view path,
                           std::string& out);
    /// The object member `key` of `object`; false, logged with `path`, when it is missing or of another
    /// type.
    static bool ReadObject(const JsonValue& object, std::string_view key, std::string_view path,
                           JsonValue& out);
    /// Handlers left on popups and buttons hold this weakly, so a notification that is gone is never called.
    std::weak_ptr<bool> AliveToken() const { return aliveToken; }
    /// The controller's GoBack: closes the newest popup of the active page.
    static void GoBack();

private:
    std::shared_ptr<bool> aliveToken = std::make_shared<bool>(true);
};

}  // namespace ss
