/*
 * Counts open batches so that flushes asked for inside them become one commit when the outermost
 * ends.
 */
#include "platform/storage/PreferencesStore.h"

namespace ss {

bool PreferencesStore::Flush() {
    if (batchDepth > 0) {
        flushWanted = true;
        return true;
    }
    return Commit();
}

PreferencesStore::Batch::Batch(PreferencesStore& owner) : store(owner) {
    ++store.batchDepth;
}

PreferencesStore::Batch::~Batch() {
    // For two nested batches the depth goes 2, 1, 0, and the commit waits for 0.
    if (--store.batchDepth > 0 || !store.flushWanted) return;
    store.flushWanted = false;
    store.Commit();
}

}  // namespace ss
