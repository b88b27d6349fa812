#pragma once
// Android's file-system statistics (android.os.StatFs) of the application's persistent data folder and the
// system's SDK level (android.os.Build$VERSION.SDK_INT). Each read answers nothing when it failed.

#include <cstdint>
#include <optional>

namespace ss {

class IStorageStatistics {
  public:
    virtual ~IStorageStatistics() = default;

    virtual std::optional<int32_t> SdkInt() = 0;
    /// getAvailableBlocksLong and getBlockSizeLong: systems above SDK 17.
    virtual std::optional<int64_t> AvailableBlocksLong() = 0;
    virtual std::optional<int64_t> BlockSizeLong() = 0;
    /// getAvailableBlocks and getBlockSize: systems up to SDK 17.
    virtual std::optional<int32_t> AvailableBlocks() = 0;
    virtual std::optional<int32_t> BlockSize() = 0;
};

}  // namespace ss
