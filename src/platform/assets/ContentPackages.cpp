/*
 * In browser builds, passes the folder name to the page's hook, if set.
 */
#include "platform/assets/ContentPackages.h"

#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace ss {

void ContentPackages::Want(std::string_view folder) {
#ifdef __EMSCRIPTEN__
    // UTF8ToString reads up to a zero byte, which a view may lack.
    const std::string name(folder);
    EM_ASM({ if (Module["starsumsWant"]) Module["starsumsWant"](UTF8ToString($0)); }, name.c_str());
#else
    (void)folder;
#endif
}

}  // namespace ss
