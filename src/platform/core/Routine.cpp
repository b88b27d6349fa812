#include "platform/core/Routine.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace ss {

void Routine::promise_type::unhandled_exception() noexcept {
    // No exception crosses the frame loop: the routine ends here and the failure is logged.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an exception");
    }
}

}  // namespace ss
