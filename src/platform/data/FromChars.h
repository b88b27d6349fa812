#pragma once
// Decimal text to floating point, with std::from_chars's rules (no leading space or '+', no hex, "inf"
// and "nan" allowed, the longest number at the start read, out of range reported and the value left
// alone). Where the standard library lacks the floating-point from_chars (the WebAssembly toolchain's
// libc++), the same rules are kept over strtod.

#include <charconv>

namespace ss {

/// The portable reading: the number at the start is found by its grammar, then converted by strtod.
std::from_chars_result FromCharsPortable(const char* first, const char* last, double& value);
std::from_chars_result FromCharsPortable(const char* first, const char* last, float& value);

template <typename T>
inline std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return FromCharsPortable(first, last, value);
#endif
}

}  // namespace ss
