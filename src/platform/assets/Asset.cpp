/*
 * Keeps loaded assets in one list built on first use; Destroy and Clear unlink an asset before its
 * destructor runs.
 */
#include "platform/assets/Asset.h"

#include <algorithm>

namespace ss {

std::vector<std::unique_ptr<Asset>>& AssetStore::Owned() {
    static std::vector<std::unique_ptr<Asset>> owned;
    return owned;
}

void AssetStore::Destroy(Asset& asset) {
    auto& list = Owned();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &asset; });
    if (it == list.end()) return;
    // Held until return, so the destructor runs after the erase and may call the store without
    // invalidating `it`.
    std::unique_ptr<Asset> doomed = std::move(*it);
    list.erase(it);
}

bool AssetStore::Contains(const Asset& asset) {
    const auto& list = Owned();
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.get() == &asset; });
}

std::size_t AssetStore::Count() {
    return Owned().size();
}

void AssetStore::Clear() {
    std::vector<std::unique_ptr<Asset>> doomed;
    doomed.swap(Owned());
}

}  // namespace ss
