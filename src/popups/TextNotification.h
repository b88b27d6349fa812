#pragma once
// A notification shown as a text popup: title, message, OK (held past the hold-to-unlock gate; opens the
// notification's web link) and Cancel.

#include <memory>
#include <string>

#include "popups/NotificationBase.h"

namespace ss {

class TextNotification : public NotificationBase {
public:
    /// Reads a notification object; nullptr, logged, when a member is missing or of another type.
    static std::unique_ptr<TextNotification> FromJson(const JsonValue& object);

    std::string Title;
    std::string Text;
    std::string OkText;
    /// The web address OK opens; only http and https addresses are ever opened.
    std::string OkAction;
    std::string CancelText;

    bool Show(NavigationControl& page) override;

private:
    TextNotification() = default;
    void OnOk();
};

}  // namespace ss
