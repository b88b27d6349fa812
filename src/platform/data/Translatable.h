#pragma once
// Marks for the texts a user reads, where they are defined: scripts/extract-captions.sh collects every
// marked text into the translators' template. A mark is the English text itself; looking up its
// translation is the caller's (ui/Captions).

namespace ss {

/// Marks an English caption for the translators' template; its value is the text itself.
constexpr const char* Tr(const char* english) {
    return english;
}
/// Marks a counted caption: its English singular (the key) and plural, "{0}" for the number.
constexpr const char* TrCounted(const char* singular, const char* /*plural*/) {
    return singular;
}

}  // namespace ss
