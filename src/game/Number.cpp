/*
 * Keeps the typed answer as text of at most two digits and converts it to an integer on request.
 */
#include "game/Number.h"

#include <charconv>

#include "platform/core/Log.h"

namespace ss {

int32_t Number::NaturalValue() const {
    if (sNumber.empty()) return 0;
    int32_t value = 0;
    const char* end = sNumber.data() + sNumber.size();
    const auto [ptr, ec] = std::from_chars(sNumber.data(), end, value);
    // from_chars stops at the first character it cannot use, so "1a" would pass as 1 without the
    // check that ptr reached the end.
    if (ec != std::errc() || ptr != end) {
        Log::Error("Number: parsing error!");
        return 0;
    }
    return value;
}

void Number::AddNumber(int k) {
    // Only single digits are typed; anything else would break the two-digit rule.
    if (k < 0 || k > 9) return;
    const bool leadingZero = sNumber.empty() && k == 0;
    // After "1", a 0 is accepted and gives "10"; a further digit is then ignored.
    if (leadingZero || sNumber.size() > 1) return;
    sNumber += std::to_string(k);
}

void Number::DeleteLast() {
    if (!sNumber.empty()) sNumber.pop_back();
}

}  // namespace ss
