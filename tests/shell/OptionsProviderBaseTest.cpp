/*
 * Checks how option values become stored preferences and come back. Save splits a value into two
 * entries, its key followed by Value and its key followed by Type, and GetValueOrDefault joins
 * them again, letting the stored tag decide how the value is read. The fixture tests put an
 * in-memory store into the process-wide Preferences slot and inspect it directly; the last test
 * writes a SQLite file and reads its table with plain SQL. A test that installs a store has to
 * clear the slot again, because the slot outlives the test.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SqlitePreferencesStore.h"
#include "shell/OptionsProviderBase.h"

namespace ss {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

class TestOptions : public OptionsProviderBase {
  public:
    using OptionsProviderBase::GetValueOrDefault;
    using OptionsProviderBase::OnPropertyChanged;
    using OptionsProviderBase::Save;
};

class OptionsProviderBaseTest : public testing::Test {
  protected:
    void SetUp() override {
        auto owned = std::make_unique<MemoryPreferencesStore>();
        // Taken before the move, which leaves owned null. The pointer is good only while this
        // store sits in the Preferences slot, so it must not be used after TearDown.
        store = owned.get();
        Preferences::Use(std::move(owned));
    }
    void TearDown() override { Preferences::Use(nullptr); }

    MemoryPreferencesStore* store = nullptr;  // owned by Preferences
    // Constructed with the fixture, before SetUp installs the store, so the provider has to go to
    // Preferences when it is used and not in its constructor.
    TestOptions options;
};

// Whole seconds, because the stored text has no smaller unit and a fraction would be lost on the
// way back.
const DateTime SomeDay = local_days{2026y / December / 23} + 7h + 45min + 12s;

}  // namespace

// IsShowNotificationLater defaults to true, the other two flags to false, and an empty id is
// accepted too. The empty store at the end shows that these reads do not save their defaults.
TEST_F(OptionsProviderBaseTest, FirstStartReadsDefaultsAndWritesNothing) {
    EXPECT_EQ(options.LaunchCount(), 0);
    EXPECT_FALSE(options.MbRateWasShowed());
    EXPECT_TRUE(options.IsShowNotificationLater("news-1"));
    EXPECT_TRUE(options.IsShowNotificationLater(""));
    EXPECT_FALSE(options.IsPromoShown("Puzzles"));
    EXPECT_TRUE(store->Values().empty());
}

// The whole map is compared, so an extra key fails the test just as a missing one does. Both
// entries share a single flush.
TEST_F(OptionsProviderBaseTest, SavingLaunchCountWritesExactlyTwoKeysAndFlushes) {
    options.SetLaunchCount(5);
    EXPECT_EQ(store->Values(), (std::map<std::string, PreferenceValue>{
                                   {"LaunchCountValue", 5}, {"LaunchCountType", std::string("Int")}}));
    EXPECT_EQ(store->FlushCount(), 1);
    EXPECT_EQ(options.LaunchCount(), 5);
}

TEST_F(OptionsProviderBaseTest, EachTypeReadsBackAsTheTypeItWasSavedAs) {
    options.Save("i", int32_t{-3});
    options.Save("s16", int16_t{-12});
    options.Save("f", 2.5f);
    options.Save("s", std::string("Amara"));
    options.Save("literal", "text");
    options.Save("b", true);
    options.Save("c", u'é');
    options.Save("d", SomeDay);
    EXPECT_EQ(options.GetValueOrDefault("i", {}), OptionValue(int32_t{-3}));
    EXPECT_EQ(options.GetValueOrDefault("s16", {}), OptionValue(int32_t{-12}));  // widened, tagged "Int"
    EXPECT_EQ(options.GetValueOrDefault("f", {}), OptionValue(2.5f));
    EXPECT_EQ(options.GetValueOrDefault("s", {}), OptionValue(std::string("Amara")));
    EXPECT_EQ(options.GetValueOrDefault("literal", {}), OptionValue(std::string("text")));
    EXPECT_EQ(options.GetValueOrDefault("b", {}), OptionValue(true));
    EXPECT_EQ(options.GetValueOrDefault("c", {}), OptionValue(u'é'));
    EXPECT_EQ(options.GetValueOrDefault("d", {}), OptionValue(SomeDay));
    // The stored tag, not the default's type, decides the result.
    EXPECT_EQ(options.GetValueOrDefault("i", std::string("x")), OptionValue(int32_t{-3}));
    EXPECT_EQ(store->FlushCount(), 8);
}

// Save skips empty values and types it has no tag for. The stored 1 survives, and the flush count
// of 1 shows that the skipped calls neither write nor flush.
TEST_F(OptionsProviderBaseTest, NothingAndUnsupportedTypesLeaveTheOldValue) {
    options.Save("n", int32_t{1});
    struct Other {};
    options.Save("n", std::monostate{});
    options.Save("n", int64_t{2});
    options.Save("n", 2LL);
    options.Save("n", 2.0);
    options.Save("n", 2u);
    options.Save("n", nullptr);
    // A null C string has to be caught before a std::string is made from it, which is not allowed
    // for null.
    options.Save("n", static_cast<const char*>(nullptr));
    options.Save("n", Other{});
    options.Save("n", OptionValue{});
    EXPECT_EQ(options.GetValueOrDefault("n", {}), OptionValue(int32_t{1}));
    EXPECT_EQ(store->Values().size(), 2u);
    EXPECT_EQ(store->FlushCount(), 1);
}

TEST_F(OptionsProviderBaseTest, IncompleteOrOddStoredValuesReadAsTheDefault) {
    // Written straight to the store, since a successful Save stores value and tag together and
    // would not leave a half pair.
    store->SetInt("OnlyValueValue", 4);
    store->SetString("OnlyTypeType", "Int");
    store->SetInt("EmptyTagValue", 4);
    store->SetString("EmptyTagType", "");
    store->SetInt("MBRateWasShowedValue", 2);
    store->SetString("MBRateWasShowedType", "Boolean");
    store->SetString("EmptyCharValue", "");
    store->SetString("EmptyCharType", "Char");
    store->SetString("BadDateValue", "yesterday");
    store->SetString("BadDateType", "DateTime");
    const OptionValue fallback(int32_t{77});
    EXPECT_EQ(options.GetValueOrDefault("OnlyValue", fallback), fallback);
    EXPECT_EQ(options.GetValueOrDefault("OnlyType", fallback), fallback);
    EXPECT_EQ(options.GetValueOrDefault("EmptyTag", fallback), fallback);
    EXPECT_EQ(options.GetValueOrDefault("EmptyChar", fallback), fallback);
    EXPECT_EQ(options.GetValueOrDefault("BadDate", fallback), fallback);
    EXPECT_FALSE(options.MbRateWasShowed());  // only 1 is true

    store->SetInt("RatioValue", 1);
    store->SetString("RatioType", "Double");
    // Has to exist before the read to catch its message. Unlike the incomplete values above, an
    // unknown tag is also logged as an error, and Count marks that line as expected.
    LogCapture log;
    EXPECT_EQ(options.GetValueOrDefault("Ratio", fallback), fallback);
    EXPECT_EQ(log.Count(LogLevelKind::Error, "GetValueOrDefault: typeName Double is not suported."), 1);
}

// A character is stored as its UTF-8 bytes, a lone surrogate as its three-byte form so that it reads back.
TEST_F(OptionsProviderBaseTest, CharactersAreStoredAsUtf8AndReadBackUnitForUnit) {
    struct Case {
        char16_t unit;
        const char* stored;
    };
    // Covers forms of one, two and three bytes. For 0xD83D the bits split into 1101, 100000 and
    // 111101, giving 0xED, 0xA0, 0xBD. Strict UTF-8 forbids surrogates, so a strict converter
    // could not replace this encoding.
    for (const Case& c : {Case{u'A', "A"}, Case{u'\u00e9', "\xC3\xA9"}, Case{u'\u2212', "\xE2\x88\x92"},
                          Case{u'\uFFFD', "\xEF\xBF\xBD"}, Case{u'\uFFFF', "\xEF\xBF\xBF"},
                          Case{0xD83D, "\xED\xA0\xBD"}, Case{0xDC00, "\xED\xB0\x80"}}) {
        SCOPED_TRACE(static_cast<int>(c.unit));
        options.Save("c", c.unit);
        EXPECT_EQ(store->GetString("cValue"), c.stored);
        EXPECT_EQ(options.GetValueOrDefault("c", {}), OptionValue(c.unit));
    }
}

// A stored text reads as its first UTF-16 code unit; a text that does not start with a well-formed
// character (cut, stray, out of range or overlong) reads as the default.
TEST_F(OptionsProviderBaseTest, StoredTextReadsAsItsFirstCodeUnitOrTheDefault) {
    const OptionValue fallback(int32_t{77});
    struct Case {
        const char* stored;
        OptionValue read;
    };
    // U+1F600 minus 0x10000 is 0xF600, whose upper ten bits, 0x3D, give the high surrogate 0xD83D.
    // The bytes F4 90 80 80 would mean U+110000, just past the last code point, and F8 would open
    // a five-byte form. A letter written right after a hex escape must not be a hex digit, or it
    // becomes part of the escape; x and z are not.
    for (const Case& c : {Case{"ab", u'a'}, Case{"\xE2\x88\x92x", u'\u2212'},
                          Case{"\xF0\x9F\x98\x80", char16_t{0xD83D}},  // U+1F600: its high surrogate
                          Case{"\xED\xB0\x80z", char16_t{0xDC00}}, Case{"\x80", fallback},
                          Case{"\xE2\x88", fallback}, Case{"\xE2\x88x", fallback},
                          Case{"\xF4\x90\x80\x80", fallback}, Case{"\xF8\x88\x80\x80\x80", fallback},
                          Case{"\xFF", fallback}, Case{"\xC1\x81", fallback},  // an overlong "A"
                          Case{"\xE0\x80\x80", fallback}, Case{"\xF0\x80\x80\x80", fallback}}) {
        SCOPED_TRACE(c.stored);
        store->SetString("cValue", c.stored);
        store->SetString("cType", "Char");
        EXPECT_EQ(options.GetValueOrDefault("c", fallback), c.read);
    }
}

// A key is prefix, name and suffix run together, so "rate" gives NotificationLaterrateValue. The
// id "rat" still reads its default, which shows that ids are matched whole.
TEST_F(OptionsProviderBaseTest, NotificationAndPromotionFlagsUseTheirPrefixes) {
    options.ShowNotificationLater("rate", false);
    options.MarkPromoAsShown("Shapes");
    EXPECT_FALSE(options.IsShowNotificationLater("rate"));
    EXPECT_TRUE(options.IsShowNotificationLater("rat"));
    EXPECT_TRUE(options.IsPromoShown("Shapes"));
    EXPECT_EQ(store->GetInt("NotificationLaterrateValue", -1), 0);
    EXPECT_EQ(store->GetString("NotificationLaterrateType"), "Boolean");
    EXPECT_EQ(store->GetInt("PromotionShapesValue", -1), 1);
}

TEST_F(OptionsProviderBaseTest, PropertyChangedReachesCurrentListenersOnlyWhenRaised) {
    std::vector<std::string> heard;
    auto first = options.PropertyChanged.Add([&](OptionsProviderBase& sender, const std::string& name) {
        EXPECT_EQ(&sender, &options);
        heard.push_back("first:" + name);
    });
    // This listener removes the other one while the event is being raised, which the event has to
    // withstand. The first raise reaches both, because "first" runs before it is removed; the
    // second reaches only this one, where removing the same handle again changes nothing.
    options.PropertyChanged.Add([&](OptionsProviderBase&, const std::string& name) {
        heard.push_back("second:" + name);
        options.PropertyChanged.Remove(first);
    });
    options.SetLaunchCount(1);  // setters do not raise
    EXPECT_TRUE(heard.empty());
    options.OnPropertyChanged("LaunchCount");
    options.OnPropertyChanged("Other");
    EXPECT_EQ(heard, (std::vector<std::string>{"first:LaunchCount", "second:LaunchCount", "second:Other"}));
}

TEST(OptionsDateTime, TextFormRoundTripsAndRejectsOtherText) {
    EXPECT_EQ(OptionsProviderBase::FormatDateTime(SomeDay), "2026-12-23 07:45:12");
    EXPECT_EQ(OptionsProviderBase::ParseDateTime("2026-12-23 07:45:12"), SomeDay);
    // The text form drops fractions of a second, so the equality below holds only if Now returns
    // whole seconds.
    DateTime now = OptionsProviderBase::Now();
    EXPECT_EQ(OptionsProviderBase::ParseDateTime(OptionsProviderBase::FormatDateTime(now)), now);
    // In order: no text, a day February does not have, an hour past 23, missing seconds, extra
    // text after a complete date, and another field order.
    for (const char* bad : {"", "2026-02-30 10:00:00", "2026-12-23 24:00:00", "2026-12-23 07:45",
                            "2026-12-23 07:45:12Z", "23.12.2026 07:45:12"}) {
        EXPECT_FALSE(OptionsProviderBase::ParseDateTime(bad).has_value()) << bad;
    }
}

// Stored through the SQLite store and read back with plain SQL: the exact keys, kinds and tags.
TEST(OptionsOnSqlite, KeysKindsAndTagsInTheTableAndFirstLaunchAcrossLaunches) {
    fs::path folder = fs::path(STARSUMS_TEST_TMP) / "shell" / "options-sqlite";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::path file = folder / "prefs.sqlite";
    DateTime firstLaunch;
    {
        Preferences::Use(std::make_unique<SqlitePreferencesStore>(file));
        TestOptions options;
        options.Save("I", int32_t{5});
        options.Save("H", int16_t{-2});
        options.Save("F", 0.5f);
        options.Save("S", std::string("Kofi"));
        options.Save("B", false);
        options.Save("C", u'\u00e9');
        options.Save("D", SomeDay);
        // This getter writes when nothing is stored yet: its two keys appear in the rows below
        // although no Save call here names them.
        firstLaunch = options.FirstLaunch();
        EXPECT_EQ(firstLaunch, floor<seconds>(firstLaunch));
    }
    Preferences::Use(nullptr);  // closes the file

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT key || '=' || kind || ':' || value FROM preferences ORDER BY key", -1,
                       &statement, nullptr);
    std::vector<std::string> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // SQLite keeps this text only until the next step or finalize, so it is copied into a
        // string at once.
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    const std::string firstText = OptionsProviderBase::FormatDateTime(firstLaunch);
    // The keys sort by byte, capitals before small letters, which puts FValue ahead of
    // FirstLaunchType.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "BType=string:Boolean", "BValue=int:0", "CType=string:Char", "CValue=string:\u00e9",
                        "DType=string:DateTime", "DValue=string:2026-12-23 07:45:12", "FType=string:Float",
                        "FValue=float:0.5", "FirstLaunchType=string:DateTime",
                        "FirstLaunchValue=string:" + firstText, "HType=string:Int", "HValue=int:-2",
                        "IType=string:Int", "IValue=int:5", "SType=string:String", "SValue=string:Kofi"}));

    Preferences::Use(std::make_unique<SqlitePreferencesStore>(file));  // the next launch
    EXPECT_EQ(TestOptions().FirstLaunch(), firstLaunch);
    Preferences::Use(nullptr);
}

}  // namespace ss
