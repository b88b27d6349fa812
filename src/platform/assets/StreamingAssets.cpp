/*
 * Works out the folder on each call, so the default follows Resources::SetFolder until one is
 * chosen here.
 */
#include "platform/assets/StreamingAssets.h"

#include "platform/assets/Resources.h"

namespace ss {
namespace {

std::filesystem::path& Chosen() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

std::filesystem::path StreamingAssets::Folder() {
    if (!Chosen().empty()) return Chosen();
    std::filesystem::path resources = Resources::Folder().lexically_normal();
    // "Data/Resources/" has an empty filename; with the slash kept, parent_path would stop at
    // "Data/Resources".
    if (resources.filename().empty()) resources = resources.parent_path();
    return resources.parent_path() / "StreamingAssets";
}

void StreamingAssets::SetFolder(std::filesystem::path folder) {
    Chosen() = std::move(folder);
}

}  // namespace ss
