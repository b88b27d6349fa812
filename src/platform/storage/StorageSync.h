#pragma once
// Saves made durable beyond the process's own file system. In a window or headless, a committed SQLite
// transaction is on disk already and this does nothing; in the browser the files live in memory and are
// copied to the page's IndexedDB after every save (the page batches copies that come while one runs).

namespace ss {

struct StorageSync {
    /// Called after every committed save of the player's data.
    static void AfterSave();
};

}  // namespace ss
