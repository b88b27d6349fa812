#include "platform/data/FromChars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ss {
namespace {

// The portable reading must agree with the standard library's on where the number ends, on the error
// and on the value, for every shape of text the data files and scripts can hold.
TEST(FromChars, PortableReadingAgreesWithTheStandardOne) {
    const char* cases[] = {
        "0", "1", "-1", "3.25", "-0.5", ".5", "5.", "1e3", "1E-3", "2.5e+2", "1e", "1e+", "1ex", "12abc",
        "007", "-", ".", "", "+1", " 1", "0x1p3", "inf", "-Infinity", "infinite", "nan", "NaN(123)",
        "nan(", "1e400", "-1e400", "1e-400", "4.9e-324", "1.7976931348623157e308",
        "123456789012345678901234567890", "0.1234567890123456789", "1,5", "1.2.3", "e5", "-e5", "--1",
    };
    for (const char* c : cases) {
        const std::string text = c;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        double expected = 42, actual = 42;
        const auto want = std::from_chars(first, last, expected);
        const auto got = FromCharsPortable(first, last, actual);
        SCOPED_TRACE(text);
        EXPECT_EQ(got.ec, want.ec);
        EXPECT_EQ(got.ptr - first, want.ptr - first);
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(actual));
        } else {
            EXPECT_EQ(actual, expected);
        }

        float expectedF = 42, actualF = 42;
        const auto wantF = std::from_chars(first, last, expectedF);
        const auto gotF = FromCharsPortable(first, last, actualF);
        EXPECT_EQ(gotF.ec, wantF.ec);
        EXPECT_EQ(gotF.ptr - first, wantF.ptr - first);
        if (!std::isnan(expectedF)) {
            EXPECT_EQ(actualF, expectedF);
        }
    }
}

}  // namespace
}  // namespace ss
