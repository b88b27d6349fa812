#pragma once
// Assertions for programming errors, with a replaceable handler (tests install one that records).

#include <functional>
#include <string_view>

namespace ss {

using AssertHandler = std::function<void(std::string_view message, std::string_view file, int line)>;

/// The default handler logs the message as an error and aborts.
void SetAssertHandler(AssertHandler handler);
void AssertFailed(std::string_view message, std::string_view file, int line);

}  // namespace ss

#define SS_ASSERT(condition, message)                                        \
    do {                                                                     \
        if (!(condition)) ::ss::AssertFailed((message), __FILE__, __LINE__); \
    } while (false)
