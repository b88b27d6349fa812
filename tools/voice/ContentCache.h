#pragma once
// Remembers, per generated file, a fingerprint of everything it was made from, so an unchanged clip is
// not synthesised again.

#include <cstdint>
#include <map>
#include <string>

namespace ss {

class ContentCache {
  public:
    /// Reads the cache file; a missing or unreadable one is an empty cache.
    explicit ContentCache(std::string path);

    bool IsCurrent(const std::string& key, const std::string& fingerprint) const;
    void Set(const std::string& key, const std::string& fingerprint) { entries[key] = fingerprint; }
    void Erase(const std::string& key) { entries.erase(key); }
    bool Save() const;

    /// A 64-bit FNV-1a digest in hex.
    static std::string Digest(const std::string& data);
    /// Digest of a file's bytes; "none" when it does not exist.
    static std::string FileDigest(const std::string& path);

  private:
    std::string path;
    std::map<std::string, std::string> entries;
};

}  // namespace ss
