#pragma once
// What a play request does to a play of the same effect that is still running.

#include <cstdint>

namespace ss {

enum class PrevPlayChange : int32_t {
    Interrupt = 0,  // the running play is stopped and the new one starts
    Continue = 1,   // while a play is running, the new request is ignored
    Repeat = 2,     // the new play starts alongside the running one; sounds overlap
};

}  // namespace ss
