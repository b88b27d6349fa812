#pragma once
// Content that arrives when it is needed. Installed builds hold all their resources; the browser build
// fetches a further language's folder only when that language is chosen, so the first visit downloads
// what the first screen and the child's language need. Wanting a folder asks the page for it (at once,
// so it is there by the next task) and has it kept for the next visits.

#include <string_view>

namespace ss {

struct ContentPackages {
    /// The resources folder `folder` ("Languages/de") is about to be used. Nothing happens where every
    /// folder is installed.
    static void Want(std::string_view folder);
};

}  // namespace ss
