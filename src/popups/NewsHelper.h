#pragma once
// The news member of the notification queue: shows one notification published by the maker. The fetch
// routine downloads nothing; a document source, when one is installed, stands for the maker's server.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "popups/NotificationBase.h"
#include "popups/NotifyHelperBase.h"

namespace ss {

class EntryPointBase;
class ImageNotification;
class NavigationControl;

class NewsHelper : public NotifyHelperBase, public std::enable_shared_from_this<NewsHelper> {
public:
    /// The process-wide instance, created on first use.
    static NewsHelper& Instance();
    /// The same instance as queues hold it.
    static std::shared_ptr<NewsHelper> SharedInstance();
    /// Drops the instance; the next use creates a fresh one (tests, a new run in the same process).
    static void ResetInstance();

    /// The notification and its picture have been fetched.
    bool IsFetched = false;
    /// The notification has been shown in this run.
    bool IsShowed = false;
    /// The notification to show, or nothing.
    std::unique_ptr<NotificationBase> Notification;

    /// Answers the text of the document at an address, or nothing. Stands for the maker's server; without
    /// one nothing is fetched.
    using DocumentSource = std::function<std::optional<std::string>(const std::string& url)>;
    static void SetDocumentSource(DocumentSource source);

    /// The fetch routine, started on the entry: waits one frame, then asks the document source (if any)
    /// for `url` and keeps the notification it holds. A text notification is fetched at once, a picture
    /// notification once its picture has been asked for.
    Routine FetchNotification(std::string url, EntryPointBase& applicationBase);
    /// Asks the entry to load the picture of a picture notification in the background.
    void FetchBackgroundImage(ImageNotification& notification, EntryPointBase& applicationBase);
    /// Shows `Notification` on `page`; false when there is none or it showed nothing.
    bool ShowNotification(NavigationControl& page);

    void Init() override {}
    bool ShowPopUp() override;
    bool NeedShowPopUp() const override;
    void UnloadResoursesIfNotShowed() override {}

private:
    NewsHelper() = default;
    static std::shared_ptr<NewsHelper>& Slot();
    static Routine FetchRoutine(std::shared_ptr<NewsHelper> self, std::string url, Handle<EntryPointBase> entry);
    void Keep(std::unique_ptr<NotificationBase> notification, EntryPointBase* entry);
};

}  // namespace ss
