/*
 * Feeds JSON documents to NotificationReader, then shows the resulting notifications on the start
 * page and presses their buttons. The reader tests need no engine: a document either becomes a
 * text or image notification, or gives null and an error in the log. The show tests build on a
 * started game entry, where Show() puts a popup on startPage and a tap acts through the buttons
 * the notification added to it. Effects of a tap are seen in the URLs collected by the fixture,
 * the stored show-later flag and the log, while popups are counted as gone only after some frames
 * have run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/core/Log.h"
#include "platform/data/JsonValue.h"
#include "popups/ImageNotification.h"
#include "popups/ImagePopUpBase.h"
#include "popups/NotificationReader.h"
#include "popups/TextNotification.h"
#include "popups/TextPopUpBase.h"
#include "shell/StartUpFixture.h"
#include "wiring/FrameworkTemplates.h"

namespace ss {
namespace {

// The id is a JSON number that the reader turns into the string "7". The cancel button has no
// action and is still accepted, whereas an ok button without one is rejected.
constexpr const char* kText = R"({"id": 7, "type": "text", "data": {"title": "New game", "text": "Try it",
    "ok_button": {"text": "Open", "action": "https://brambleway.example/new"},
    "cancel_button": {"text": "No thanks"}}})";
// Has no prefix, so the reader falls back to the id and Prefix becomes "p1".
constexpr const char* kImage = R"({"id": "p1", "type": "image", "data": {"free_package": "com.x.free",
    "paid_package": "com.x.paid", "background_x": "https://brambleway.example/p1.png"}})";

// Returns kText with another ok action. The edited button is set back into data, and data into the
// document, from the inside out, so the change reaches the dump even if Get() hands out copies.
std::string WithOkAction(const std::string& action) {
    std::optional<JsonValue> object = JsonValue::Parse(kText);
    JsonValue data = object->Get("data");
    JsonValue ok = data.Get("ok_button");
    ok.Set("action", action);
    data.Set("ok_button", ok);
    object->Set("data", data);
    return object->Dump();
}

TEST(NotificationReader, MalformedDocumentsAreLoggedAndGiveNothing) {
    LogCapture loggedErrors;  // the errors this test provokes, checked at its end
    struct Case {
        const char* document;
        // Part of the expected error, not the full message; it is matched as a substring.
        const char* logged;
    };
    const Case cases[] = {
        {"", "not JSON"},
        {"{\"id\": 1, \"type\": \"text\"", "not JSON"},
        {"42", "neither an object nor an array"},
        {"[]", "no readable notification"},
        {"[1, \"x\"]", "is not an object"},
        {R"({"id": "1"})", "'type' is missing"},
        {R"({"id": "1", "type": 3})", "'type' is missing or is not a string"},
        {R"({"id": "1", "type": "video", "data": {}})", "unknown type 'video'"},
        {R"({"type": "text", "data": {}})", "'id' is missing"},
        {R"({"id": true, "type": "text", "data": {}})", "'id' is missing or is not a string"},
        {R"({"id": "1", "type": "text"})", "'data' is missing"},
        {R"({"id": "1", "type": "text", "data": []})", "'data' is missing or is not an object"},
        {R"({"id": "1", "type": "text", "data": {"title": 5}})", "'data.title'"},
        {R"({"id": "1", "type": "text", "data": {"title": "t", "text": "m", "ok_button": "go"}})",
         "'data.ok_button' is missing or is not an object"},
        {R"({"id": "1", "type": "text", "data": {"title": "t", "text": "m", "ok_button": {"text": "OK"},
            "cancel_button": {"text": "No"}}})",
         "'data.ok_button.action'"},
        {R"({"id": "1", "type": "text", "data": {"title": "t", "text": "m",
            "ok_button": {"text": "OK", "action": "https://a.example"}}})",
         "'data.cancel_button'"},
        {R"({"id": "1", "type": "image", "data": {"free_package": "a", "paid_package": "b"}})",
         "'data.background_x'"},
        {R"({"id": "1", "type": "image", "data": {"prefix": 1, "free_package": "a", "paid_package": "b",
            "background_x": "c"}})",
         "'data.prefix'"},
        {R"({"id": "1", "type": "image", "data": {"free_package": null, "paid_package": "b",
            "background_x": "c"}})",
         "'data.free_package'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        // A fresh capture for each document, so an error logged by an earlier case cannot satisfy
        // this one. The outer capture still receives the same messages, which the final count
        // depends on.
        LogCapture log;
        EXPECT_EQ(NotificationReader::Read(c.document), nullptr);
        // At least one rather than exactly one, because a document can fail more than once: [1,
        // "x"] has two elements that are not objects.
        EXPECT_GE(log.CountContaining(LogLevelKind::Error, c.logged), 1);
    }
    // Two documents in the table are arrays, [] and [1, "x"], and neither yields a notification.
    // Another such array added to the table raises this count.
    EXPECT_EQ(
        loggedErrors.Count(LogLevelKind::Error, "Notification: the document holds no readable notification"),
        2);
}

TEST(NotificationReader, ReadsBothKindsAndTakesTheFirstReadableOfAnArray) {
    LogCapture loggedErrors;  // the errors this test provokes, checked at its end
    auto text = NotificationReader::Read(kText);
    auto* t = dynamic_cast<TextNotification*>(text.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Id, "7");
    EXPECT_EQ(t->Type, "text");
    EXPECT_EQ(t->NotificationId(), "notification_7");
    EXPECT_EQ(t->Title, "New game");
    EXPECT_EQ(t->Text, "Try it");
    EXPECT_EQ(t->OkText, "Open");
    EXPECT_EQ(t->OkAction, "https://brambleway.example/new");
    EXPECT_EQ(t->CancelText, "No thanks");

    LogCapture log;
    // The first element has no type, so it is logged and skipped; the image is returned, and the
    // readable text after it is ignored.
    auto image = NotificationReader::Read(std::string("[{\"id\": 1}, ") + kImage + ", " + kText + "]");
    auto* i = dynamic_cast<ImageNotification*>(image.get());
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(log.Count(LogLevelKind::Info, "News: Creating image notification id = p1"), 1);
    EXPECT_EQ(i->Prefix, "p1");  // no prefix: the id
    EXPECT_EQ(i->FreePackage, "com.x.free");
    EXPECT_EQ(i->PaidPackage, "com.x.paid");
    EXPECT_EQ(i->BackgroundUrl, "https://brambleway.example/p1.png");
    // Reading only stores the picture's address; the texture has to be assigned before Show() can
    // succeed.
    EXPECT_FALSE(i->Background);

    auto prefixed = NotificationReader::Read(
        R"({"id": "p2", "type": "image", "data": {"prefix": "promo", "free_package": "a", "paid_package": "b",
            "background_x": "c"}})");
    ASSERT_NE(prefixed, nullptr);
    EXPECT_EQ(static_cast<ImageNotification&>(*prefixed).Prefix, "promo");
    EXPECT_EQ(loggedErrors.Count(LogLevelKind::Error, "Notification: 'type' is missing or is not a string"),
              1);
}

/// The started game entry with the framework's popup templates, on its start page.
class NotificationShow : public StartUpFixture {
  protected:
    NotificationShow() {
        Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // The templates are set before Activate() so that the entry already has them when it
        // starts.
        entry->PopUpTemplate = &FrameworkTemplates::TextPopUp();
        entry->ImagePopUpTemplate = &FrameworkTemplates::ImagePopUp();
        entry->ChildLockTemplate = &FrameworkTemplates::ChildLockBanner();
        Activate();
        Seconds(1);
    }
    ~NotificationShow() override {
        // The opener set in the constructor captures this fixture, so it is replaced by one that
        // captures nothing before the fixture is gone.
        Application::SetUrlOpener([](const std::string&) { return true; });
    }

    // Reads a document and hands it over as a T. For null or another kind it returns null and n
    // frees whatever was read; release() runs only once the cast has succeeded, so the object
    // always has one owner.
    template <class T>
    std::unique_ptr<T> Read(const std::string& document) {
        auto n = NotificationReader::Read(document);
        if (!dynamic_cast<T*>(n.get())) return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(n.release()));
    }

    /// The button the notification added: the last one on the node (a template may bring its own).
    template <class B>
    static B* ButtonOn(const Handle<Node>& node) {
        if (!node) return nullptr;
        const auto buttons = node->GetComponents<B>();
        return buttons.empty() ? nullptr : buttons.back();
    }
    /// What a tap does once any hold has passed: every button on the node acts.
    static void Tap(const Handle<Node>& node) {
        // A failed assertion leaves only this function; the calling test goes on.
        ASSERT_TRUE(node);
        for (UIButtonSimpleBase* b : node->GetComponents<UIButtonSimpleBase>()) b->HandleUsersAction();
    }

    std::vector<std::string> opened;
};

TEST_F(NotificationShow, TextOkIsGatedKeepsTheLaterFlagClosesAndOpensTheLink) {
    auto n = Read<TextNotification>(kText);
    ASSERT_NE(n, nullptr);
    int closed = 0;
    n->PopUpClosed.Add([&] { ++closed; });
    // The key is built around NotificationId(): "NotificationLater", then "notification_7", then
    // "Value".
    const std::string valueKey = "NotificationLaternotification_7Value";
    EXPECT_FALSE(Preferences::Store().HasKey(valueKey));
    EXPECT_TRUE(n->NeedShowLater());

    ASSERT_TRUE(n->Show(*startPage));
    ASSERT_EQ(startPage->LivePopUpCount(), 1u);
    auto* popup = dynamic_cast<TextPopUpBase*>(startPage->PopUps[0].Get());
    ASSERT_NE(popup, nullptr);
    auto* ok = ButtonOn<UIButtonLockableBase>(popup->OkButton);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->UseChildLock);
    EXPECT_TRUE(ok->ShowBanner);
    ASSERT_NE(ButtonOn<UIButtonSimpleBase>(popup->CancelButton), nullptr);

    Tap(popup->OkButton);
    // With no key stored the answer was true, so the key's presence together with a false flag
    // shows that the tap wrote it. Flag and link are checked before any frame runs, as both happen
    // within the tap.
    EXPECT_TRUE(Preferences::Store().HasKey(valueKey));
    EXPECT_FALSE(OptionsProvider::Instance().IsShowNotificationLater("notification_7"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://brambleway.example/new"});
    Frames(2);
    EXPECT_EQ(startPage->LivePopUpCount(), 0u);
    EXPECT_EQ(closed, 1);
}

TEST_F(NotificationShow, CancelOnlyCloses) {
    auto n = Read<TextNotification>(kText);
    ASSERT_TRUE(n->Show(*startPage));
    auto* popup = dynamic_cast<TextPopUpBase*>(startPage->PopUps[0].Get());
    Tap(popup->CancelButton);
    Frames(2);
    EXPECT_EQ(startPage->LivePopUpCount(), 0u);
    // Cancel leaves the flag alone, so the notification may be shown again.
    EXPECT_TRUE(n->NeedShowLater());
    EXPECT_TRUE(opened.empty());
}

TEST_F(NotificationShow, OnlyWebLinksAreOpened) {
    struct Case {
        const char* action;
        bool opens;
    };
    for (const Case c :
         {Case{"https://brambleway.example/a", true}, Case{"http://brambleway.example/b", true},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
          Case{"intent://scan/#Intent;end", false}, Case{"; rm -rf ~", false}, Case{"", false}}) {
        SCOPED_TRACE(c.action);
        // The list belongs to the fixture and would otherwise carry links over from earlier cases.
        opened.clear();
        auto n = Read<TextNotification>(WithOkAction(c.action));
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(n->Show(*startPage));
        auto* popup = dynamic_cast<TextPopUpBase*>(startPage->PopUps.back().Get());
        LogCapture log;
        Tap(popup->OkButton);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
        // A refused action logs exactly one error and opens nothing; an accepted one logs none.
        EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "not an http or https address"), c.opens ? 0 : 1);
        Frames(2);
    }
}

TEST_F(NotificationShow, APictureNotificationWithoutItsPictureShowsNothing) {
    auto n = Read<ImageNotification>(kImage);
    LogCapture log;
    EXPECT_FALSE(n->Show(*startPage));
    // The message is logged even though Show() returns false, so it does not prove that a popup
    // appeared.
    EXPECT_EQ(log.Count(LogLevelKind::Info, "News: Is showing"), 1);
    EXPECT_EQ(startPage->LivePopUpCount(), 0u);
}

TEST_F(NotificationShow, PictureYesOpensTheFreeEditionsStorePageAndCloseDismisses) {
    // Declared before the notifications, so it is destroyed after them and their handles never
    // outlive the picture.
    Texture picture(64, 32);
    auto n = Read<ImageNotification>(kImage);
    n->Background = Handle<Texture>(picture);
    ASSERT_TRUE(n->Show(*startPage));
    auto* popup = dynamic_cast<ImagePopUpBase*>(startPage->PopUps[0].Get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->MarginPercent, 5);
    EXPECT_TRUE(popup->ShowCloseButton);
    auto* yes = ButtonOn<UIButtonLockableBase>(popup->YesButton);
    ASSERT_NE(yes, nullptr);
    EXPECT_TRUE(yes->UseChildLock);

    LogCapture log;
    Tap(popup->YesButton);
    // The yes button uses the free package, com.x.free, not the paid one.
    EXPECT_EQ(log.Count(LogLevelKind::Info, "EditorNativePlugin.ShowOtherApp(com.x.free)"), 1);
    EXPECT_FALSE(n->NeedShowLater());
    Frames(2);
    EXPECT_EQ(startPage->LivePopUpCount(), 0u);

    // Same id as before, whose flag is now false, yet Show() succeeds: it does not consult the
    // flag, so a caller that wants to respect it must ask NeedShowLater() first.
    auto again = Read<ImageNotification>(kImage);
    again->Background = Handle<Texture>(picture);
    ASSERT_TRUE(again->Show(*startPage));
    // The first popup is closed by now, so the pointer is fetched again; index 0 is the new popup.
    popup = dynamic_cast<ImagePopUpBase*>(startPage->PopUps[0].Get());
    Tap(popup->CloseButton);
    EXPECT_EQ(log.Count(LogLevelKind::Info, " click on CloseButton"), 1);
    Frames(2);
    EXPECT_EQ(startPage->LivePopUpCount(), 0u);
}

}  // namespace
}  // namespace ss
