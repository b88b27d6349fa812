#pragma once
// One store's pair of build names: the paid ("full") and the free edition built for that store.

#include <functional>
#include <map>
#include <string>

namespace ss {

class AppData;

struct BuildsRelation {
    std::string Full;
    std::string Free;
    std::string Platform;
    std::string StoreName;

    using Table = std::map<std::string, BuildsRelation, std::less<>>;
    /// Every build name of the loaded catalog mapped to its relation; a relation with both names is there
    /// twice. Filled by `AppData::ReadAddsData`; empty until the catalog has been read.
    static const Table& AllBuilds();

  private:
    friend class AppData;
    static Table& MutableAllBuilds();
};

}  // namespace ss
