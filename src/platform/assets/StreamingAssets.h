#pragma once
// The streaming assets folder: the bundles and their manifests. By default "StreamingAssets" beside the
// built-in resources folder.

#include <filesystem>

namespace ss {

class StreamingAssets {
  public:
    static std::filesystem::path Folder();
    /// An empty path goes back to the default.
    static void SetFolder(std::filesystem::path folder);
};

}  // namespace ss
