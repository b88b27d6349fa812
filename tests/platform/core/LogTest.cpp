/*
 * Checks that nested log captures each record what is logged during their lifetime.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace ss {

TEST(Log, CaptureSeesEntriesWithTheirLevels) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Warning("first");
        EXPECT_EQ(inner.Count(LogLevelKind::Warning, "first"), 1);
    }
    Log::Error("second");
    // The inner capture did not keep "first" from the outer one, hence two.
    EXPECT_EQ(outer.Entries().size(), 2u);
    EXPECT_EQ(outer.Count(LogLevelKind::Error, "second"), 1);
    EXPECT_EQ(outer.Count(LogLevelKind::Info, "second"), 0);
}

}  // namespace ss
