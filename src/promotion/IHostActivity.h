#pragma once
// The Android activity that runs the application, seen from the native side: its methods are called by name
// with typed arguments and answer with a typed result. On Android the implementation is a JNI call on the
// activity object; tests answer as a device would.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ss {

/// One argument of a host call: a Java String, a Java long, or a Java String array.
using HostArgument = std::variant<std::string, int64_t, std::vector<std::string>>;

/// The Java return type the caller expects, which selects the JNI call to make.
enum class HostResultKind { Void, Boolean, Int, String };

/// A host call's answer: nothing (void method), a boolean, an int, or a string (a null string reads empty).
using HostResult = std::variant<std::monostate, bool, int32_t, std::string>;

class IHostActivity {
  public:
    virtual ~IHostActivity() = default;

    /// Calls the activity's method `method` with `arguments`, synchronously, on the calling thread. The
    /// answer is of the kind asked for, or `std::monostate` when the call failed.
    virtual HostResult Call(std::string_view method, const std::vector<HostArgument>& arguments,
                            HostResultKind result) = 0;
};

}  // namespace ss
