/*
 * Checks two members of the start-up popup queue: the prompt asking for a rating and the news
 * notification. Both need an application that has started, so the entry is prepared, activated and
 * given time, and then a test calls the helper directly or lets the queue reach it. What the user
 * has answered or acted on is kept in OptionsProvider and decides whether a popup is due again. A
 * member that shows nothing must still let the queue go on.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/Texture.h"
#include "platform/core/Log.h"
#include "popups/RateThisAppHelper.h"
#include "popups/SimpleImagePopUpBase.h"
#include "popups/TextPopUpBase.h"
#include "shell/StartUpFixture.h"
#include "shell/UIButtonLockable.h"
#include "shell/UIButtonSimple.h"
#include "wiring/FrameworkTemplates.h"

namespace ss {
namespace {

// OnTick is empty, so this kind does no work of its own per tick; its buttons are wired by the
// template below.
class RatePopUp : public SimpleImagePopUpBase {
    SS_COMPONENT(RatePopUp)
    void OnTick(float) override {}
};

/// A rating prompt template with Yes, Later and Cancel.
const ObjectTemplate& RateTemplate() {
    // Built once and kept, since the entry holds its address; the lambda fills the root of a popup
    // made from it. The child names matter, as the answers test finds its button by them. Yes is a
    // lockable button and the other two are simple, yet that test reaches them all through
    // UIButtonSimpleBase.
    static const ObjectTemplate t("RateUs", [](Node& root) {
        auto& popup = root.AddComponent<RatePopUp>();
        popup.YesButton =
            Handle<UIButtonLockableBase>(root.CreateChild("Yes").AddComponent<UIButtonLockable>());
        popup.LaterButton =
            Handle<UIButtonSimpleBase>(root.CreateChild("Later").AddComponent<UIButtonSimple>());
        popup.CancelButton =
            Handle<UIButtonSimpleBase>(root.CreateChild("Cancel").AddComponent<UIButtonSimple>());
    });
    return t;
}

class RatePrompt : public StartUpFixture {
  protected:
    RatePrompt() {
        // The order counts: the template goes in before activation, a second passes for the start,
        // and the closed counter is subscribed before Init.
        entry->RateUsTemplate = &RateTemplate();
        Activate();
        Seconds(1);
        rate = std::make_shared<RateThisAppHelper>();
        rate->PopUpClosedEvent.Add([this] { ++closed; });
        rate->Init();
    }
    OptionsProvider& options = OptionsProvider::Instance();
    std::shared_ptr<RateThisAppHelper> rate;
    int closed = 0;
};

TEST_F(RatePrompt, DueAfterMoreThanThreeLaunchesWhileNotAnswered) {
    struct Case {
        int launches;
        bool answered;
        bool due;
    };
    // The limit lies between 3 and 4 launches. An answer stops the prompt even at 4, while 40
    // launches without one leave it due.
    for (const Case c : {Case{0, false, false}, Case{3, false, false}, Case{4, false, true},
                         Case{4, true, false}, Case{40, false, true}}) {
        SCOPED_TRACE(c.launches);
        options.SetLaunchCount(c.launches);
        options.SetMbRateWasShowed(c.answered);
        EXPECT_EQ(rate->NeedShowPopUp(), c.due);
    }
}

TEST_F(RatePrompt, AnswersDecideWhetherThePromptIsDueAgain) {
    struct Case {
        const char* button;
        bool dueAgain;
        int rateRequests;
    };
    for (const Case c : {Case{"Yes", false, 1}, Case{"Later", true, 0}, Case{"Cancel", false, 0}}) {
        SCOPED_TRACE(c.button);
        // Closing the prompt clears the entry's template, so each round puts it back along with
        // the count, the flag and the counter. Five launches are above the limit, which leaves the
        // flag to decide the outcome.
        entry->RateUsTemplate = &RateTemplate();
        options.SetLaunchCount(5);
        options.SetMbRateWasShowed(false);
        closed = 0;
        LogCapture log;
        ASSERT_TRUE(rate->ShowPopUp());
        EXPECT_TRUE(options.MbRateWasShowed());  // stored before anything is answered
        ASSERT_EQ(startPage->LivePopUpCount(), 1u);
        Node& popup = startPage->PopUps[0]->GetNode();
        popup.Find(c.button)->GetComponent<UIButtonSimpleBase>()->HandleUsersAction();
        EXPECT_EQ(log.Count(LogLevelKind::Info, "EditorNativePlugin.RateThisApp"), c.rateRequests);
        Frames(2);
        EXPECT_EQ(startPage->LivePopUpCount(), 0u);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(entry->RateUsTemplate, nullptr);  // released when the popup closed
        // Showing has set the flag, so Later has to take it back for the prompt to be due again,
        // while Yes and Cancel leave it set.
        EXPECT_EQ(rate->NeedShowPopUp(), c.dueAgain);
    }
}

TEST_F(RatePrompt, TheTemplateIsReleasedWhenTheQueueEndsWithoutShowingIt) {
    // One launch is below the limit, so the prompt has its turn in the queue and shows nothing.
    // The template must be let go even then, not just when a popup closes.
    options.SetLaunchCount(1);
    NotifyManager queue;
    queue.Notifies.push_back(rate);
    queue.Init();
    queue.ShowPopUps();
    EXPECT_EQ(startPage->LivePopUpCount(), 0u);
    EXPECT_EQ(entry->RateUsTemplate, nullptr);
}

TEST_F(RatePrompt, WithoutATemplateNothingIsShownOrStoredAndTheQueueMovesOn) {
    entry->RateUsTemplate = nullptr;
    options.SetLaunchCount(5);
    LogCapture log;
    EXPECT_FALSE(rate->ShowPopUp());
    // The flag is stored on showing, so a failed attempt must leave it unset; otherwise the prompt
    // would count as answered without having been seen.
    EXPECT_FALSE(options.MbRateWasShowed());
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "RateThisAppHelper"), 1);
}

constexpr const char* kNews = R"({"id": "n1", "type": "text", "data": {"title": "Hello", "text": "News",
    "ok_button": {"text": "Open", "action": "https://brambleway.example/n1"},
    "cancel_button": {"text": "Close"}}})";

/// The entry with the news member in its start-up queue and a document source standing for the server.
class FedNews : public StartUpFixture {
  protected:
    FedNews() {
        // Set before activation, which each test triggers itself once its document source is
        // installed.
        entry->NewsNotify = true;
        entry->newsAtStart = true;
        entry->PopUpTemplate = &FrameworkTemplates::TextPopUp();
        entry->ImagePopUpTemplate = &FrameworkTemplates::ImagePopUp();
    }
};

TEST_F(FedNews, AFedTextNotificationIsShownOnceTheApplicationHasStarted) {
    NewsHelper::SetDocumentSource([](const std::string&) { return std::optional<std::string>(kNews); });
    Activate();
    Frames(2);
    EXPECT_TRUE(NewsHelper::Instance().IsFetched);
    EXPECT_EQ(startPage->LivePopUpCount(), 0u);  // not before the application has started
    Seconds(1);
    ASSERT_EQ(startPage->LivePopUpCount(), 1u);
    EXPECT_TRUE(NewsHelper::Instance().IsShowed);
    EXPECT_TRUE(NotifyManager::PopUpIsShowing);

    auto* popup = dynamic_cast<TextPopUpBase*>(startPage->PopUps[0].Get());
    ASSERT_NE(popup, nullptr);
    // The button's node may carry several button components, so each one found is triggered.
    for (UIButtonSimpleBase* b : popup->CancelButton->GetComponents<UIButtonSimpleBase>())
        b->HandleUsersAction();
    Frames(2);
    EXPECT_FALSE(NotifyManager::PopUpIsShowing);
    EXPECT_EQ(startPage->LivePopUpCount(), 0u);

    // Arriving on the start page again asks the queue again; it shows nothing a second time.
    EntryPointBase::NavigationController->NavitageTo(*otherPage);
    Seconds(1.5f);
    EntryPointBase::NavigationController->GoBack();
    Seconds(1.5f);
    EXPECT_EQ(Count("OnAppStarted"), 2);
    EXPECT_EQ(startPage->LivePopUpCount(), 0u);
}

TEST_F(FedNews, ANotificationTheUserHasActedOnIsNotKept) {
    // The key joins a prefix and the document's id, so "n1" becomes "notification_n1". The entry
    // must be stored before activation, because the document is checked against it when fetched.
    OptionsProvider::Instance().ShowNotificationLater("notification_n1", false);
    NewsHelper::SetDocumentSource([](const std::string&) { return std::optional<std::string>(kNews); });
    Activate();
    Seconds(2);
    EXPECT_FALSE(NewsHelper::Instance().Notification);
    EXPECT_EQ(startPage->LivePopUpCount(), 0u);
}

TEST_F(FedNews, APictureNotificationWaitsForItsPictureAndOneThatNeverComesIsSkipped) {
    NewsHelper::SetDocumentSource([](const std::string&) {
        return std::optional<std::string>(R"({"id": "p", "type": "image", "data": {"free_package": "com.a",
            "paid_package": "com.b", "background_x": "https://brambleway.example/p.png"}})");
    });
    std::vector<std::string> asked;
    // A null picture plays the failed download. IsFetched stays false until this source has
    // answered, and a null answer must complete the fetch too, or the queue would be left waiting.
    EntryPointBase::BackgroundImageSource = [&](const std::string& address) -> Texture* {
        asked.push_back(address);
        return nullptr;  // the download failed
    };
    LogCapture log;
    Activate();
    Frames(2);
    EXPECT_EQ(log.Count(LogLevelKind::Info, "News: Starting fetching background image..."), 1);
    EXPECT_FALSE(NewsHelper::Instance().IsFetched);
    Frames(1);
    EXPECT_EQ(asked, std::vector<std::string>{"https://brambleway.example/p.png"});
    EXPECT_EQ(log.Count(LogLevelKind::Info, "News: Background is fetched. Image = "), 1);
    EXPECT_TRUE(NewsHelper::Instance().IsFetched);

    // Its turn comes, it shows nothing, and the queue is not left waiting for it.
    Seconds(1);
    EXPECT_EQ(log.Count(LogLevelKind::Info, "News: Is showing"), 1);
    EXPECT_EQ(startPage->LivePopUpCount(), 0u);
    EXPECT_FALSE(NotifyManager::PopUpIsShowing);
}

}  // namespace
}  // namespace ss
