/*
 * Finds the end of a number by its grammar, copies that stretch and hands it to strtof or strtod.
 * Scanning first keeps out forms those functions would also take, such as leading space, '+' and
 * hex. Both overloads share one template, which writes the value only on success.
 */
#include "platform/data/FromChars.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace ss {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The word must be given in lower case, since only the text is lowered.
bool StartsWithNoCase(const char* p, const char* last, const char* word) {
    for (; *word; ++word, ++p)
        if (p == last || Lower(*p) != *word) return false;
    return true;
}

// The end of the number that starts at `first`, or `first` when there is none.
const char* ScanNumber(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    // Tested before "inf", which would otherwise match first and leave "inity" unread.
    if (StartsWithNoCase(p, last, "infinity")) return p + 8;
    if (StartsWithNoCase(p, last, "inf")) return p + 3;
    if (StartsWithNoCase(p, last, "nan")) {
        p += 3;
        // "nan(chars)" is read whole only with its closing parenthesis.
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (IsDigit(*q) || (Lower(*q) >= 'a' && Lower(*q) <= 'z') || *q == '_')) ++q;
            if (q != last && *q == ')') return q + 1;
        }
        return p;
    }
    const char* digits = p;
    while (p != last && IsDigit(*p)) ++p;
    bool any = p != digits;
    if (p != last && *p == '.') {
        const char* fraction = ++p;
        while (p != last && IsDigit(*p)) ++p;
        any = any || p != fraction;
    }
    // One digit on either side of the point is enough: "5." and ".5" are numbers, "." and "-" are
    // not.
    if (!any) return first;
    if (p != last && (*p == 'e' || *p == 'E')) {
        // The exponent is looked at through q and taken only once a digit is found, so "1e+" ends
        // after the 1.
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q)) ++q;
            p = q;
        }
    }
    return p;
}

template <typename T>
std::from_chars_result Convert(const char* first, const char* last, T& value) {
    const char* end = ScanNumber(first, last);
    if (end == first) return {first, std::errc::invalid_argument};
    // strtod reads up to a terminating zero, which the caller's range need not have.
    const std::string text(first, end);
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // be mistaken for a new one.
    errno = 0;
    char* stop = nullptr;
    T result;
    if constexpr (std::is_same_v<T, float>)
        result = std::strtof(text.c_str(), &stop);
    else
        result = std::strtod(text.c_str(), &stop);
    // A conversion that stops short, as under a locale with a decimal comma, is refused instead of
    // giving part of the number.
    if (stop != text.c_str() + text.size()) return {first, std::errc::invalid_argument};
    // Overflow, or a nonzero number that rounds to zero; a subnormal result is still a value.
    if (errno == ERANGE && (std::isinf(result) || result == 0)) return {end, std::errc::result_out_of_range};
    value = result;
    return {end, std::errc{}};
}

}  // namespace

std::from_chars_result FromCharsPortable(const char* first, const char* last, double& value) {
    return Convert(first, last, value);
}

std::from_chars_result FromCharsPortable(const char* first, const char* last, float& value) {
    return Convert(first, last, value);
}

}  // namespace ss
