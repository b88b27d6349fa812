/*
 * Fetches one notification and shows it at most once per instance through the queue. The fetch
 * routine hands the document to the reader, and Keep stores the result unless the user has already
 * acted on it. A text notification is ready at once; a picture one waits for the image callback to
 * set IsFetched. NeedShowPopUp combines that flag with IsShowed, and closing the popup is passed
 * on to the queue through PopUpClosedEvent.
 */
#include "popups/NewsHelper.h"

#include "platform/assets/Texture.h"
#include "platform/core/Log.h"
#include "popups/ImageNotification.h"
#include "popups/NotificationReader.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationControl.h"
#include "shell/NavigationControllerBase.h"

namespace ss {
namespace {

NewsHelper::DocumentSource& Source() {
    static NewsHelper::DocumentSource source;
    return source;
}

}  // namespace

std::shared_ptr<NewsHelper>& NewsHelper::Slot() {
    static std::shared_ptr<NewsHelper> instance;
    return instance;
}

NewsHelper& NewsHelper::Instance() { return *SharedInstance(); }

std::shared_ptr<NewsHelper> NewsHelper::SharedInstance() {
    auto& slot = Slot();
    // The constructor is private, so std::make_shared could not reach it; the shared_ptr takes the
    // new object directly.
    if (!slot) slot.reset(new NewsHelper());
    return slot;
}

// Only the slot's reference is dropped: a queue or a running fetch that holds the old instance
// keeps it alive.
void NewsHelper::ResetInstance() { Slot().reset(); }

void NewsHelper::SetDocumentSource(DocumentSource source) { Source() = std::move(source); }

Routine NewsHelper::FetchNotification(std::string url, EntryPointBase& applicationBase) {
    // The routine outlives this call, so it owns the helper and its own copy of the address. The
    // entry is held by handle and looked up again after the wait.
    return FetchRoutine(shared_from_this(), std::move(url), Handle<EntryPointBase>(applicationBase));
}

Routine NewsHelper::FetchRoutine(std::shared_ptr<NewsHelper> self, std::string url, Handle<EntryPointBase> entry) {
    co_await NextFrame{};
    const DocumentSource& source = Source();
    if (!source) co_return;
    const std::optional<std::string> document = source(url);
    if (!document) {
        Log::Warning("News: nothing fetched from " + url);
        co_return;
    }
    self->Keep(NotificationReader::Read(*document), entry.Get());
}

void NewsHelper::Keep(std::unique_ptr<NotificationBase> notification, EntryPointBase* entry) {
    if (!notification) return;
    if (!notification->NeedShowLater()) {
        Log::Info("News: " + notification->NotificationId() + " has already been acted on");
        return;
    }
    Notification = std::move(notification);
    auto* image = dynamic_cast<ImageNotification*>(Notification.get());
    if (!image) {
        IsFetched = true;
        return;
    }
    // IsFetched stays false here; the picture callback sets it, so the queue does not offer the
    // popup before the load has answered.
    if (entry) FetchBackgroundImage(*image, *entry);
}

void NewsHelper::FetchBackgroundImage(ImageNotification& notification, EntryPointBase& applicationBase) {
    Log::Info("News: Starting fetching background image...");
    std::weak_ptr<NewsHelper> weakSelf = weak_from_this();
    // Kept for comparison only and not dereferenced, because the notification may be gone when the
    // callback runs.
    const NotificationBase* target = &notification;
    applicationBase.BackgroundLoadImage(notification.BackgroundUrl, [weakSelf, target](Texture* picture) {
        Log::Info(std::string("News: Background is fetched. Image = ") + (picture ? picture->Name() : ""));
        auto self = weakSelf.lock();
        if (!self) return;
        // The notification may have been replaced while the picture was on its way.
        if (picture && self->Notification.get() == target)
            static_cast<ImageNotification*>(self->Notification.get())->Background = Handle<Texture>(*picture);
        self->IsFetched = true;
    });
}

bool NewsHelper::ShowNotification(NavigationControl& page) {
    if (!Notification) return false;
    // Set before Show, so a notification that fails to show is not offered again by NeedShowPopUp.
    IsShowed = true;
    if (!Notification->Show(page)) return false;
    std::weak_ptr<NewsHelper> weakSelf = weak_from_this();
    // Added only after a successful Show, since a popup that was not shown has no closing to
    // report. The weak pointer lets the helper go away first.
    Notification->PopUpClosed.Add([weakSelf] {
        if (auto self = weakSelf.lock()) self->OnPopUpClosedEvent();
    });
    return true;
}

bool NewsHelper::ShowPopUp() {
    auto& controller = EntryPointBase::NavigationController;
    NavigationControl* page = controller ? controller->ActivPage() : nullptr;
    if (!page) {
        Log::Warning("News: no active page to show the notification on");
        return false;
    }
    return ShowNotification(*page);
}

bool NewsHelper::NeedShowPopUp() const { return IsFetched && !IsShowed && Notification != nullptr; }

}  // namespace ss
