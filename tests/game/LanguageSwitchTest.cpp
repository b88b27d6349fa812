// Which language a run plays in, how a parent's choice is kept, and a switch in the middle of a game:
// the next task comes from the new language's database, the completed tasks carry over, and the
// captions on screen change at once.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/LanguageSwitch.h"
#include "game/ParentsOptions.h"
#include "platform/app/PlatformLanguage.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Label.h"
#include "tasks/ContentLanguage.h"
#include "tasks/DataBase.h"
#include "tasks/DataManager.h"
#include "tasks/PlayerInfo.h"
#include "ui/Captions.h"
#include "ui/PluralRules.h"

namespace ss {
namespace {

class LanguageSwitchTest : public ::testing::Test {
  protected:
    LanguageSwitchTest() {
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
        Resources::Reset();
        ContentLanguage::Reset();
        Captions::Reset();
        Restart();
    }
    ~LanguageSwitchTest() override {
        platform_language::SetDeviceLanguage(std::nullopt);
        DataManager::ResetInstance();
        PlayerInfo::ResetInstance();
        ContentLanguage::Reset();
        Preferences::Use(nullptr);
    }
    /// A new run over the same preferences: the language is chosen again from scratch.
    void Restart() {
        ContentLanguage::Reset();
        DataManager::ResetInstance();
        PlayerInfo::ResetInstance();
        if (!store) {
            auto owned = std::make_unique<MemoryPreferencesStore>();
            store = owned.get();
            Preferences::Use(std::move(owned));
        }
    }
    Engine engine;
    MemoryPreferencesStore* store = nullptr;  // owned by Preferences; survives Restart
};

TEST_F(LanguageSwitchTest, CommandLineThenStoredChoiceThenDeviceThenEnglish) {
    ASSERT_NE(ContentLanguage::Find("fr"), nullptr) << "French is not installed in " << Resources::Folder();
    struct Case {
        const char* commandLine;
        const char* stored;
        PlatformLanguage device;
        const char* expected;
    };
    const Case cases[] = {
        {"", "", PlatformLanguage::French, "fr"},   // the device's language, installed
        {"", "", PlatformLanguage::Russian, "en"},  // not installed: English
        {"", "", PlatformLanguage::Unknown, "en"},
        {"", "de", PlatformLanguage::French, "de"},    // a parent's choice beats the device
        {"", "xx", PlatformLanguage::French, "fr"},    // a stored code no longer installed is passed over
        {"pl", "de", PlatformLanguage::French, "pl"},  // the command line beats both
        {"system", "de", PlatformLanguage::Spanish, "es"},  // "system": the device, whatever is stored
        {"system", "de", PlatformLanguage::Japanese, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContentLanguage::Choose(c.commandLine, c.stored, c.device), c.expected)
            << c.commandLine << "|" << c.stored << "|" << platform_language::Name(c.device);
    EXPECT_EQ(ContentLanguage::Localize("Numbers/3", "en"), "Numbers/3");
    EXPECT_EQ(ContentLanguage::Localize("Numbers/3", "de"), "Languages/de/Numbers/3");
}

TEST_F(LanguageSwitchTest, TheChoiceIsStoredAndSurvivesARestart) {
    LogCapture loggedErrors;  // the errors this test provokes, checked at its end
    platform_language::SetDeviceLanguage(PlatformLanguage::Italian);
    ASSERT_TRUE(LanguageSwitch::Start(""));
    EXPECT_EQ(ContentLanguage::Current(), "it");  // nothing stored: the device
    EXPECT_EQ(LanguageSwitch::Chosen(), "system");

    ASSERT_TRUE(LanguageSwitch::Choose("pt"));
    EXPECT_EQ(store->GetString(std::string(ParentsOptions::LanguageName) + "Value", ""), "pt");
    Restart();
    ASSERT_TRUE(LanguageSwitch::Start(""));
    EXPECT_EQ(ContentLanguage::Current(), "pt");

    // --language CODE plays that run in it and leaves the parent's choice as it was; an unknown code
    // changes nothing.
    for (const char* once : {"de", "system"}) {
        Restart();
        EXPECT_FALSE(LanguageSwitch::Start("xx"));
        ASSERT_TRUE(LanguageSwitch::Start(once));
        EXPECT_EQ(ContentLanguage::Current(), std::string(once) == "de" ? "de" : "it");
        EXPECT_EQ(LanguageSwitch::Chosen(), "pt") << once;
        Restart();
        ASSERT_TRUE(LanguageSwitch::Start(""));
        EXPECT_EQ(ContentLanguage::Current(), "pt") << once;
    }

    // Back to following the device.
    ASSERT_TRUE(LanguageSwitch::Choose("system"));
    EXPECT_EQ(ContentLanguage::Current(), "it");
    Restart();
    ASSERT_TRUE(LanguageSwitch::Start(""));
    EXPECT_EQ(ContentLanguage::Current(), "it");
    EXPECT_FALSE(LanguageSwitch::Choose("klingon"));
    EXPECT_EQ(ContentLanguage::Current(), "it");
    EXPECT_EQ(loggedErrors.Count(LogLevelKind::Error, "LanguageSwitch: no content in language 'klingon'"), 1);
}

TEST_F(LanguageSwitchTest, ASwitchTakesEffectAtTheNextTaskAndKeepsTheProgress) {
    ASSERT_TRUE(LanguageSwitch::Start("en"));
    DataManager& data = DataManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    Task* first = data.GetTaskFor(player.CheckBoxData(), player.CompletedTasksData());
    ASSERT_NE(first, nullptr);
    first->Init();
    const std::string englishText = first->Text();
    player.AddCompletedTaskData(first->Activity(), first->Id());
    const std::size_t done = player.CompletedTasksData().size();

    ASSERT_TRUE(LanguageSwitch::Choose("de"));
    EXPECT_TRUE(data.IsStale());
    // The task on screen is still the English one, and stays valid until the next choice.
    EXPECT_EQ(first->Text(), englishText);
    Task* next = data.GetTaskFor(player.CheckBoxData(), player.CompletedTasksData());
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(data.IsStale());
    EXPECT_EQ(player.CompletedTasksData().size(), done);
    EXPECT_FALSE(next->Activity() == first->Activity() &&
                 next->Id() == first->Id());  // completed stays completed
    Task* german = data.Find(first->Activity(), first->Id());
    ASSERT_NE(german, nullptr);
    german->Init();
    EXPECT_NE(german->Text(), englishText);
    EXPECT_EQ(german->GetTaskName(), first->GetTaskName());
    next->Init();
    const auto clips = next->Audio();
    ASSERT_FALSE(clips.empty());
    ASSERT_TRUE(clips[1]);  // the first number, spoken in German
    EXPECT_NE(clips[1]->File().string().find("/Languages/de/Numbers/"), std::string::npos);
    EXPECT_EQ(first->Text(), englishText);  // the old one is still alive
}

// Switching back and forth, each switch followed by the game page's reload and a task, as a parent
// trying languages does: one database of an earlier language at most stays, and the scene stops growing.
TEST_F(LanguageSwitchTest, SwitchingAgainAndAgainKeepsOneEarlierDatabaseAtMost) {
    ASSERT_TRUE(LanguageSwitch::Start("en"));
    DataManager& data = DataManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    const auto below = [](const Node& node, const auto& self) -> std::size_t {
        std::size_t count = 1;
        for (std::size_t c = 0; c < node.ChildCount(); ++c) count += self(node.Child(c), self);
        return count;
    };
    const auto nodes = [&] {
        std::size_t count = 0;
        for (std::size_t r = 0; r < engine.RootCount(); ++r) count += below(engine.Root(r), below);
        return count;
    };
    std::vector<std::size_t> counts;
    Task* shown = nullptr;
    for (int i = 0; i < 24; ++i) {
        ASSERT_TRUE(LanguageSwitch::Choose(i % 3 == 0 ? "de" : i % 3 == 1 ? "fr" : "en"));
        if (i % 4 != 3) {  // now and then the parent switches twice before a task is shown
            data.Load();
            shown = data.GetTaskFor(player.CheckBoxData(), player.CompletedTasksData());
            ASSERT_NE(shown, nullptr);
        }
        shown->Init();  // the task on screen stays usable until the next one
        engine.StepFrames(1);
        EXPECT_LE(engine.FindComponents<DataBase>(true).size(), 2u) << "switch " << i;
        counts.push_back(nodes());
    }
    EXPECT_EQ(counts.back(), counts[11]);
    EXPECT_LE(*std::max_element(counts.begin() + 4, counts.end()), counts[4] + 1);
}

TEST(PluralRules, EachLanguagesCategoriesComeFromCldr) {
    struct Case {
        const char* code;
        long long n;
        const char* expected;
    };
    const Case cases[] = {
        {"en", 1, "one"},        {"en", 0, "other"}, {"en", 2, "other"}, {"de", 1, "one"},
        {"de", 3, "other"},      {"fr", 0, "one"},   {"fr", 1, "one"},   {"fr", 2, "other"},
        {"fr", 1000000, "many"}, {"pt", 0, "one"},   {"es", 0, "other"}, {"it", 11, "other"},
        {"pl", 1, "one"},        {"pl", 2, "few"},   {"pl", 4, "few"},   {"pl", 5, "many"},
        {"pl", 12, "many"},      {"pl", 14, "many"}, {"pl", 22, "few"},  {"pl", 0, "many"},
        {"pl", 21, "many"},      {"nl", 1, "one"},   {"nl", 2, "other"}, {"cy", 2, "two"},
        {"ar", 0, "zero"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PluralRules::Category(c.code, c.n), c.expected) << c.code << " " << c.n;
    // The forms a translation gives, in CLDR's order: those whole numbers reach.
    EXPECT_EQ(PluralRules::Forms("en"), (std::vector<std::string>{"one", "other"}));
    EXPECT_EQ(PluralRules::Forms("pl"), (std::vector<std::string>{"one", "few", "many"}));
    EXPECT_EQ(PluralRules::Forms("fr"), (std::vector<std::string>{"one", "many", "other"}));
    EXPECT_EQ(PluralRules::Forms("ar"),
              (std::vector<std::string>{"zero", "one", "two", "few", "many", "other"}));
}

TEST_F(LanguageSwitchTest, CaptionsCountInEachLanguageAndFallBackToEnglish) {
    LogCapture loggedErrors;  // the errors this test provokes, checked at its end
    const char* seconds = "{0} second";
    EXPECT_EQ(Captions::Counted("pl", seconds, 1), "1 sekunda");
    EXPECT_EQ(Captions::Counted("pl", seconds, 3), "3 sekundy");
    EXPECT_EQ(Captions::Counted("pl", seconds, 5), "5 sekund");
    EXPECT_EQ(Captions::Counted("fr", seconds, 0), "0 seconde");
    EXPECT_EQ(Captions::Counted("fr", seconds, 1000000), "1000000 de secondes");
    EXPECT_EQ(Captions::Counted("de", seconds, 2), "2 Sekunden");
    EXPECT_EQ(Captions::Counted("en", seconds, 1), "1 second");
    EXPECT_EQ(Captions::Counted("en", seconds, 2), "2 seconds");
    EXPECT_EQ(Captions::Text("de", "Clear history"), "Verlauf löschen");
    // A missing text shows English, and says so once.
    EXPECT_TRUE(Captions::Missing("de").empty());
    EXPECT_EQ(Captions::Text("de", "no such caption"), "no such caption");
    EXPECT_EQ(Captions::Text("de", "no such caption"), "no such caption");
    EXPECT_EQ(Captions::Missing("de"), (std::vector<std::string>{"no such caption"}));
    EXPECT_EQ(Captions::Text("en", "no such caption"), "no such caption");
    EXPECT_TRUE(Captions::Missing("en").empty());
    EXPECT_EQ(Captions::Format("{0} x {1} = {0}{1}", {"2", "3"}), "2 x 3 = 23");
    // Every caption of every language has the English key's placeholders.
    for (const LanguageInfo& info : ContentLanguage::Available()) {
        if (info.code == "en") continue;
        const std::string question = Captions::Text(
            info.code, "To rate the app on its store page,\nanswer this question:\nWhat is {0} times {1}?");
        EXPECT_NE(question.find("{0}"), std::string::npos) << info.code;
        EXPECT_NE(question.find("{1}"), std::string::npos) << info.code;
        EXPECT_TRUE(Captions::Has(
            info.code, "To rate the app on its store page,\nanswer this question:\nWhat is {0} times {1}?"))
            << info.code;
        for (const char* n : {"two", "three", "four", "five", "six", "seven", "eight", "nine"})
            EXPECT_TRUE(Captions::Has(info.code, n)) << info.code << " " << n;
    }
    EXPECT_EQ(loggedErrors.Count(LogLevelKind::Error, "Captions: no 'de' text for 'no such caption'"), 1);
}

}  // namespace
}  // namespace ss
