/*
 * Runs FillEntry on the fixture's entry object, then compares six of its template slots with what
 * the matching FrameworkTemplates accessors return. A table drives the checks, so a further slot
 * needs one more row: its name, the pointer found, the pointer expected and a test for the
 * component kind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/assets/ObjectTemplate.h"
#include "popups/ImagePopUpBase.h"
#include "popups/InputPopUpBase.h"
#include "popups/TextPopUpBase.h"
#include "shell/UIChildLockBannerBase.h"
#include "support/ShellFixture.h"
#include "ui/LoadingPageSplashScreenBase.h"
#include "ui/SplashScreenPageBase.h"
#include "wiring/FrameworkTemplates.h"

namespace ss {
namespace {

using FrameworkTemplatesTest = ShellFixture;

TEST_F(FrameworkTemplatesTest, FillEntryPutsTheKitsTemplateOfEachKindInItsSlot) {
    FrameworkTemplates::FillEntry(*entry);
    // The pointers are copied when the table is built, so FillEntry has to run before it.
    struct Slot {
        const char* name;
        const ObjectTemplate* filled;
        const ObjectTemplate* expected;
        std::function<bool(const Node&)> holdsItsKind;
    };
    const Slot slots[] = {
        {"PopUpTemplate", entry->PopUpTemplate, &FrameworkTemplates::TextPopUp(),
         [](const Node& n) { return n.GetComponentInChildren<TextPopUpBase>(true) != nullptr; }},
        {"ImagePopUpTemplate", entry->ImagePopUpTemplate, &FrameworkTemplates::ImagePopUp(),
         [](const Node& n) { return n.GetComponentInChildren<ImagePopUpBase>(true) != nullptr; }},
        {"InputPopUpTemplate", entry->InputPopUpTemplate, &FrameworkTemplates::InputPopUp(),
         [](const Node& n) { return n.GetComponentInChildren<InputPopUpBase>(true) != nullptr; }},
        {"ChildLockTemplate", entry->ChildLockTemplate, &FrameworkTemplates::ChildLockBanner(),
         [](const Node& n) { return n.GetComponentInChildren<UIChildLockBannerBase>(true) != nullptr; }},
        {"SplashScreenTemplate", entry->SplashScreenTemplate, &FrameworkTemplates::SplashScreen(),
         [](const Node& n) { return n.GetComponentInChildren<SplashScreenPageBase>(true) != nullptr; }},
        {"LoadingSplashScreenTemplate", entry->LoadingSplashScreenTemplate,
         &FrameworkTemplates::LoadingPage(),
         [](const Node& n) {
             return n.GetComponentInChildren<LoadingPageSplashScreenBase>(true) != nullptr;
         }},
    };
    for (const Slot& slot : slots) {
        // Names the slot in a failure message, since the assertions are the same for each row.
        SCOPED_TRACE(slot.name);
        // Stops on a mismatch because the next line dereferences the pointer; equality with the
        // address of a real template also rules out null.
        ASSERT_EQ(slot.filled, slot.expected);
        // Matching pointers don't show that the template is of the right kind, so its prototype is
        // searched for the base class.
        EXPECT_TRUE(slot.holdsItsKind(slot.filled->Prototype()));
    }
    // Slots of the application's own pages stay for the scene to fill.
    EXPECT_EQ(entry->MoreGamesTemplate, nullptr);
    EXPECT_EQ(entry->RateUsTemplate, nullptr);
}

}  // namespace
}  // namespace ss
