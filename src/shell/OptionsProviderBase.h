#pragma once
// Typed persisted options over the preferences store. Each value lives under two keys: its name followed by
// "Value" holds the value, its name followed by "Type" holds a tag naming the type it was saved with, so a
// value reads back as the type it was saved as. Nothing is cached: every read goes to the store, every
// save writes both keys and flushes.
//
// Index: date-time and value types; public framework values; the property-changed event; protected typed
// access for derived classes; private typed helpers.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace ss {

/// A local date and time to whole seconds, without time zone.
using DateTime = std::chrono::local_seconds;

/// A dynamically typed option value; `std::monostate` is "nothing".
using OptionValue =
    std::variant<std::monostate, int32_t, int16_t, float, std::string, bool, char16_t, DateTime>;

class OptionsProviderBase {
  public:
    virtual ~OptionsProviderBase() = default;

    int32_t LaunchCount() const;
    void SetLaunchCount(int32_t value);
    bool MbRateWasShowed() const;
    void SetMbRateWasShowed(bool value);
    /// The date-time of the first read ever; that read stores it.
    DateTime FirstLaunch();

    bool IsShowNotificationLater(const std::string& notificationId) const;
    void ShowNotificationLater(const std::string& notificationId, bool show);
    bool IsPromoShown(const std::string& name) const;
    void MarkPromoAsShown(const std::string& name);

    /// Listeners receive the storage and the name of the changed property.
    class PropertyChangedEvent {
      public:
        using Listener = std::function<void(OptionsProviderBase& sender, const std::string& propertyName)>;
        using Id = int;
        /// Returns the id that `Remove` takes.
        Id Add(Listener listener);
        void Remove(Id id);
        size_t Count() const { return listeners.size(); }

      private:
        friend class OptionsProviderBase;
        void Raise(OptionsProviderBase& sender, const std::string& propertyName) const;
        std::vector<std::pair<Id, Listener>> listeners;
        Id nextId = 1;
    };
    PropertyChangedEvent PropertyChanged;

    /// The current local date-time, to whole seconds.
    static DateTime Now();
    /// The stored text form of a date-time, "2026-12-23 07:45:12", and its reader.
    static std::string FormatDateTime(DateTime value);
    static std::optional<DateTime> ParseDateTime(std::string_view text);

  protected:
    OptionsProviderBase() = default;

    /// Stores a value of one of the `OptionValue` types (a text may also be given as a C string). "Nothing"
    /// leaves an earlier value in place; a value of any other type (64-bit integers, doubles, objects) is
    /// ignored without a message.
    template <typename T>
    void Save(const std::string& propertyName, const T& value);

    /// The stored value as the type its tag names, or `defaultValue` when either key is missing or the tag
    /// is empty or unknown. The default is never written.
    OptionValue GetValueOrDefault(const std::string& propertyName, const OptionValue& defaultValue) const;
    /// `GetValueOrDefault` for a property of type T; a value stored as another type reads as the default.
    template <typename T>
    T GetValueOrDefaultAs(const std::string& propertyName, const T& defaultValue) const;

    static std::string PropKey(const std::string& propertyName) { return propertyName + ValueSufix; }
    static std::string TypeKey(const std::string& propertyName) { return propertyName + TypeSufix; }

    void SaveDateTime(const std::string& propertyName, DateTime value);
    /// The stored date-time, or the current one when it is missing or unreadable.
    DateTime LoadDateTime(const std::string& propertyName) const;

    /// Raises `PropertyChanged` when it has listeners; the setters do not call it.
    void OnPropertyChanged(const std::string& propertyName);

    static constexpr const char* ValueSufix = "Value";
    static constexpr const char* TypeSufix = "Type";

  private:
    static constexpr const char* IntType = "Int";
    static constexpr const char* FloatType = "Float";
    static constexpr const char* StringType = "String";
    static constexpr const char* BooleanType = "Boolean";
    static constexpr const char* CharType = "Char";
    static constexpr const char* DateTimeType = "DateTime";

    static constexpr const char* LaunchCountName = "LaunchCount";
    static constexpr const char* MbRateWasShowedName = "MBRateWasShowed";
    static constexpr const char* FirstLaunchName = "FirstLaunch";
    static constexpr const char* NotificationLater = "NotificationLater";
    static constexpr const char* PromoPrefix = "Promotion";

    void SaveValue(const std::string& propertyName, const OptionValue& value);
    /// Writes the tag under the type key and flushes; the Save* helpers call it after writing the value key.
    void FinishSave(const std::string& propertyName, const char* tag);
    void SaveInt(const std::string& propertyName, int32_t value);
    int32_t LoadInt(const std::string& propertyName) const;
    void SaveFloat(const std::string& propertyName, float value);
    float LoadFloat(const std::string& propertyName) const;
    void SaveString(const std::string& propertyName, const std::string& value);
    std::string LoadString(const std::string& propertyName) const;
    void SaveBoolean(const std::string& propertyName, bool value);
    bool LoadBoolean(const std::string& propertyName) const;
    void SaveChar(const std::string& propertyName, char16_t value);
    std::optional<char16_t> LoadChar(const std::string& propertyName) const;
    bool ContainsPref(const std::string& propertyName) const;
};

namespace detail {
template <typename T, typename Variant>
struct IsVariantAlternative;
template <typename T, typename... Ts>
struct IsVariantAlternative<T, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {};
}  // namespace detail

template <typename T>
void OptionsProviderBase::Save(const std::string& propertyName, const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, OptionValue>) {
        SaveValue(propertyName, value);
    } else if constexpr (detail::IsVariantAlternative<V, OptionValue>::value) {
        SaveValue(propertyName, OptionValue(std::in_place_type<V>, value));
    } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
        if (value) SaveValue(propertyName, OptionValue(std::in_place_type<std::string>, value));
    } else if constexpr (std::is_array_v<V> &&
                         std::is_same_v<std::remove_cv_t<std::remove_extent_t<V>>, char>) {
        SaveValue(propertyName, OptionValue(std::in_place_type<std::string>, value));
    } else if constexpr (std::is_same_v<V, std::string_view>) {
        SaveValue(propertyName, OptionValue(std::in_place_type<std::string>, value));
    }
    // Any other type is ignored.
}

template <typename T>
T OptionsProviderBase::GetValueOrDefaultAs(const std::string& propertyName, const T& defaultValue) const {
    OptionValue value = GetValueOrDefault(propertyName, OptionValue(std::in_place_type<T>, defaultValue));
    const T* typed = std::get_if<T>(&value);
    return typed ? *typed : defaultValue;
}

}  // namespace ss
