/*
 * Holds a map from key to fingerprint, read from a JSON file at construction and written back only
 * by Save, so changes made through Set and Erase are lost without that call.
 */
#include "ContentCache.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace ss {

ContentCache::ContentCache(std::string path) : path(std::move(path)) {
    std::ifstream in(this->path);
    if (!in) return;
    // With exceptions turned off, bad JSON yields a discarded value, which is not an object, so
    // the map stays empty.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) entries[key] = value.get<std::string>();
    }
}

bool ContentCache::IsCurrent(const std::string& key, const std::string& fingerprint) const {
    auto it = entries.find(key);
    return it != entries.end() && it->second == fingerprint;
}

bool ContentCache::Save() const {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : entries) json[key] = value;
    const std::string temp = path + ".part";
    {
        // The inner block closes the stream before the rename, which puts the new file in place of
        // the old.
        std::ofstream out(temp, std::ios::trunc);
        if (!out || !(out << json.dump(1) << '\n')) return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

std::string ContentCache::Digest(const std::string& data) {
    std::uint64_t hash = 1469598103934665603ull;
    // Unsigned bytes keep values above 127 from sign-extending into the upper bits.
    for (unsigned char c : data) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string ContentCache::FileDigest(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "none";
    return Digest(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

}  // namespace ss
