#include "platform/storage/StorageSync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace ss {

void StorageSync::AfterSave() {
#ifdef __EMSCRIPTEN__
    // The page's starsumsFlush copies the data folder to IndexedDB; a page without one keeps memory only.
    EM_ASM({
        if (Module["starsumsFlush"]) Module["starsumsFlush"]();
    });
#endif
}

}  // namespace ss
