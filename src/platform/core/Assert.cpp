/*
 * Sends a failed assertion to one handler shared by the whole program or, while none is set, logs
 * it and aborts. When an installed handler returns, execution goes on past the failed check.
 */
#include "platform/core/Assert.h"

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace ss {
namespace {

AssertHandler& Handler() {
    static AssertHandler handler;
    return handler;
}

}  // namespace

void SetAssertHandler(AssertHandler handler) {
    Handler() = std::move(handler);
}

void AssertFailed(std::string_view message, std::string_view file, int line) {
    if (Handler()) {
        Handler()(message, file, line);
        return;
    }
    Log::Error("assertion failed: " + std::string(message) + " (" + std::string(file) + ":" +
               std::to_string(line) + ")");
    std::abort();
}

}  // namespace ss
