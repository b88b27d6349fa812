/*
 * Saves and reads typed options through the preferences store, and tells listeners about changes
 * when a derived class asks for it. A save picks a typed helper from the value's variant type,
 * writes the value key, then has FinishSave write the type tag and flush. A read first requires
 * both keys, then lets the stored tag choose the loader, and falls back to the caller's default
 * when something is missing or unreadable. Date-times and characters are kept as text, so their
 * readers parse and can fail.
 */
#include "shell/OptionsProviderBase.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/storage/Preferences.h"

namespace ss {
namespace {

/// The first UTF-16 code unit of a UTF-8 text (a lone surrogate in its three-byte form included), or
/// nothing when it is empty or does not start with a well-formed character.
std::optional<char16_t> FirstCodeUnit(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const utf8::Decoded first = utf8::Decode(text, 0, utf8::Surrogates::Accepted);
    if (first.Malformed()) return std::nullopt;
    // Above U+FFFF a character takes two UTF-16 units and this gives the first, the high
    // surrogate. U+1F600 leaves 0xF600 after the subtraction, shifted by 10 that is 0x3D, so the
    // result is 0xD83D.
    if (first.codePoint >= 0x10000)
        return static_cast<char16_t>(0xD800 + ((first.codePoint - 0x10000) >> 10));
    return static_cast<char16_t>(first.codePoint);
}

}  // namespace

// --- public framework values ---

int32_t OptionsProviderBase::LaunchCount() const {
    // Reads 0 until a count has been saved.
    return GetValueOrDefaultAs<int32_t>(LaunchCountName, 0);
}
void OptionsProviderBase::SetLaunchCount(int32_t value) {
    Save(LaunchCountName, value);
}

bool OptionsProviderBase::MbRateWasShowed() const {
    return GetValueOrDefaultAs(MbRateWasShowedName, false);
}
void OptionsProviderBase::SetMbRateWasShowed(bool value) {
    Save(MbRateWasShowedName, value);
}

DateTime OptionsProviderBase::FirstLaunch() {
    // Writes only when no date is stored, so later calls keep the first one. This is why the
    // getter is not const.
    if (!ContainsPref(FirstLaunchName)) SaveDateTime(FirstLaunchName, Now());
    return GetValueOrDefaultAs<DateTime>(FirstLaunchName, Now());
}

bool OptionsProviderBase::IsShowNotificationLater(const std::string& notificationId) const {
    // An id that was never saved reads as true, unlike the other flags here, which start as false.
    return GetValueOrDefaultAs(NotificationLater + notificationId, true);
}
void OptionsProviderBase::ShowNotificationLater(const std::string& notificationId, bool show) {
    Save(NotificationLater + notificationId, show);
}

bool OptionsProviderBase::IsPromoShown(const std::string& name) const {
    // The name becomes part of the key: for "abc" the store holds "PromotionabcValue" and
    // "PromotionabcType". Changing the prefix would make promotions already shown count as new.
    return GetValueOrDefaultAs(PromoPrefix + name, false);
}
void OptionsProviderBase::MarkPromoAsShown(const std::string& name) {
    Save(PromoPrefix + name, true);
}

// --- property-changed event ---

OptionsProviderBase::PropertyChangedEvent::Id OptionsProviderBase::PropertyChangedEvent::Add(
    Listener listener) {
    // Ids only grow and are not reused, which lets Raise tell a removed listener from one added
    // later.
    Id id = nextId++;
    listeners.emplace_back(id, std::move(listener));
    return id;
}

// An unknown id is ignored. Returning right after the erase matters, because the erase invalidates
// the iterator.
void OptionsProviderBase::PropertyChangedEvent::Remove(Id id) {
    for (auto it = listeners.begin(); it != listeners.end(); ++it) {
        if (it->first == id) {
            listeners.erase(it);
            return;
        }
    }
}

void OptionsProviderBase::PropertyChangedEvent::Raise(OptionsProviderBase& sender,
                                                      const std::string& propertyName) const {
    // A listener may add or remove listeners: walk a copy and skip those removed meanwhile.
    auto snapshot = listeners;
    // Walks the copy but checks each id against the live list, so a listener removed by an earlier
    // one is skipped, and one added during the walk first hears the next event. Empty functions
    // are skipped because calling one would throw.
    for (const auto& [id, listener] : snapshot) {
        bool stillThere = false;
        for (const auto& entry : listeners) stillThere = stillThere || entry.first == id;
        if (stillThere && listener) listener(sender, propertyName);
    }
}

void OptionsProviderBase::OnPropertyChanged(const std::string& propertyName) {
    // Saves copying the list when nobody listens.
    if (PropertyChanged.Count() == 0) return;
    PropertyChanged.Raise(*this, propertyName);
}

// --- date-time ---

DateTime OptionsProviderBase::Now() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    // The C library counts years from 1900 and months from 0, hence the two offsets.
    local_days day{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                   static_cast<unsigned>(local.tm_mday)};
    // A leap second may be reported as 60. Capping it at 59 keeps the time within the same minute
    // instead of rolling into the next.
    return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{std::min(local.tm_sec, 59)};
}

std::string OptionsProviderBase::FormatDateTime(DateTime value) {
    using namespace std::chrono;
    // Rounds down rather than toward zero, so the time of day stays non-negative before 1970 too:
    // one second before the epoch gives the previous day and 23:59:59.
    local_days day = floor<days>(value);
    year_month_day date{day};
    hh_mm_ss time{value - day};
    char buffer[40];
    // Fixed widths with leading zeros. ParseDateTime reads this same layout, so the two must
    // change together or stored dates become unreadable.
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return buffer;
}

std::optional<DateTime> OptionsProviderBase::ParseDateTime(std::string_view text) {
    int y = 0;
    unsigned mo = 0, d = 0;
    int h = -1, mi = -1, s = -1;
    int consumed = 0;
    // sscanf needs a terminated string, which a string_view does not promise.
    std::string copy(text);
    // The %n item stores how many characters were read and does not count toward the 6 matches.
    // Comparing it with the length rejects trailing text: "2026-12-23 07:45:12x" reads 19 of 20
    // characters.
    if (std::sscanf(copy.c_str(), "%4d-%2u-%2u %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &consumed) != 6 ||
        static_cast<size_t>(consumed) != copy.size()) {
        return std::nullopt;
    }
    using namespace std::chrono;
    year_month_day date{year{y}, month{mo}, day{d}};
    // The field widths still let through values such as month 13, February 30 or hour 24, so the
    // calendar date and each time part are checked here.
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    return local_days{date} + hours{h} + minutes{mi} + seconds{s};
}

void OptionsProviderBase::SaveDateTime(const std::string& propertyName, DateTime value) {
    Preferences::Store().SetString(PropKey(propertyName), FormatDateTime(value));
    FinishSave(propertyName, DateTimeType);
}

// Does not look at the type tag, unlike GetValueOrDefault, and answers the current time for
// unreadable text without storing it.
DateTime OptionsProviderBase::LoadDateTime(const std::string& propertyName) const {
    std::string text = LoadString(propertyName);
    if (auto value = ParseDateTime(text)) return *value;
    Log::Warning("GetValueOrDefault: cannot read the date-time '" + text + "' of " + propertyName);
    return Now();
}

// --- generic save and read ---

void OptionsProviderBase::SaveValue(const std::string& propertyName, const OptionValue& value) {
    // The first matching alternative selects the helper, and with it the tag. A new alternative in
    // OptionValue needs a branch here, a tag, and a matching case in GetValueOrDefault, or it
    // would be dropped silently.
    if (auto v = std::get_if<int32_t>(&value))
        SaveInt(propertyName, *v);
    else if (auto v = std::get_if<int16_t>(&value))
        SaveInt(propertyName, *v);
    else if (auto v = std::get_if<float>(&value))
        SaveFloat(propertyName, *v);
    else if (auto v = std::get_if<std::string>(&value))
        SaveString(propertyName, *v);
    else if (auto v = std::get_if<bool>(&value))
        SaveBoolean(propertyName, *v);
    else if (auto v = std::get_if<char16_t>(&value))
        SaveChar(propertyName, *v);
    else if (auto v = std::get_if<DateTime>(&value))
        SaveDateTime(propertyName, *v);
    // Nothing: the old value stays.
}

OptionValue OptionsProviderBase::GetValueOrDefault(const std::string& propertyName,
                                                   const OptionValue& defaultValue) const {
    // Checked first so that a missing key gives the caller's default rather than whatever the
    // store answers for it.
    if (!ContainsPref(propertyName)) return defaultValue;
    std::string tag = Preferences::Store().GetString(TypeKey(propertyName));
    if (tag.empty()) return defaultValue;
    // The tag alone decides the returned type; the type of the default plays no part.
    // GetValueOrDefaultAs compares the two afterwards.
    if (tag == IntType) return LoadInt(propertyName);
    if (tag == FloatType) return LoadFloat(propertyName);
    if (tag == StringType) return LoadString(propertyName);
    if (tag == BooleanType) return LoadBoolean(propertyName);
    if (tag == CharType) {
        // Text that is empty or badly encoded yields no character, so the default is used.
        if (auto c = LoadChar(propertyName)) return *c;
        return defaultValue;
    }
    if (tag == DateTimeType) {
        std::string text = LoadString(propertyName);
        if (auto value = ParseDateTime(text)) return *value;
        Log::Warning("GetValueOrDefault: cannot read the date-time '" + text + "' of " + propertyName);
        return defaultValue;
    }
    // An unknown tag is logged, while the empty tag above falls back quietly.
    Log::Error("GetValueOrDefault: typeName " + tag + " is not suported.");
    return defaultValue;
}

bool OptionsProviderBase::ContainsPref(const std::string& propertyName) const {
    PreferencesStore& store = Preferences::Store();
    // Both keys are required, since a value without its tag can't be given a type.
    return store.HasKey(PropKey(propertyName)) && store.HasKey(TypeKey(propertyName));
}

// --- typed helpers ---

void OptionsProviderBase::FinishSave(const std::string& propertyName, const char* tag) {
    PreferencesStore& store = Preferences::Store();
    // Comes after the value is written, so a property saved for the first time counts as present
    // only once its value is in place. The flush then covers both keys.
    store.SetString(TypeKey(propertyName), tag);
    store.Flush();
}

void OptionsProviderBase::SaveInt(const std::string& propertyName, int32_t value) {
    Preferences::Store().SetInt(PropKey(propertyName), value);
    FinishSave(propertyName, IntType);
}
int32_t OptionsProviderBase::LoadInt(const std::string& propertyName) const {
    return Preferences::Store().GetInt(PropKey(propertyName));
}

void OptionsProviderBase::SaveFloat(const std::string& propertyName, float value) {
    Preferences::Store().SetFloat(PropKey(propertyName), value);
    FinishSave(propertyName, FloatType);
}
float OptionsProviderBase::LoadFloat(const std::string& propertyName) const {
    return Preferences::Store().GetFloat(PropKey(propertyName));
}

void OptionsProviderBase::SaveString(const std::string& propertyName, const std::string& value) {
    Preferences::Store().SetString(PropKey(propertyName), value);
    FinishSave(propertyName, StringType);
}
std::string OptionsProviderBase::LoadString(const std::string& propertyName) const {
    return Preferences::Store().GetString(PropKey(propertyName));
}

void OptionsProviderBase::SaveBoolean(const std::string& propertyName, bool value) {
    // Booleans are stored as integers; only the "Boolean" tag keeps them apart from a saved 0 or
    // 1.
    Preferences::Store().SetInt(PropKey(propertyName), value ? 1 : 0);
    FinishSave(propertyName, BooleanType);
}
bool OptionsProviderBase::LoadBoolean(const std::string& propertyName) const {
    // Any stored number other than 1 reads as false.
    return Preferences::Store().GetInt(PropKey(propertyName)) == 1;
}

void OptionsProviderBase::SaveChar(const std::string& propertyName, char16_t value) {
    // A char16_t may be half of a surrogate pair. FirstCodeUnit accepts lone surrogates when
    // decoding, so such a unit can be read back.
    Preferences::Store().SetString(PropKey(propertyName), utf8::Encode(value));
    FinishSave(propertyName, CharType);
}
std::optional<char16_t> OptionsProviderBase::LoadChar(const std::string& propertyName) const {
    // Only the first character counts, and longer text is not an error. Nothing is returned when
    // the text can't be decoded, which leaves the choice of default to the caller.
    return FirstCodeUnit(LoadString(propertyName));
}

}  // namespace ss
