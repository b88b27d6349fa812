/*
 * Converts timed words to karaoke JSON text and back. Format and Parse work on strings alone,
 * while Write and Read add the file access around them. Parsing is all or nothing: one malformed
 * entry rejects the whole document, so a caller gets either the complete word list or none.
 */
#include "TimingFile.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace ss {

namespace {

// Rounds seconds to three decimals, so 1.23456 becomes 1235 / 1000 = 1.235.
double Millis(double seconds) {
    return std::round(seconds * 1000.0) / 1000.0;
}

}  // namespace

std::string TimingFile::Format(const std::vector<TimedWord>& words) {
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (const auto& word : words) {
        // The ordered JSON type keeps members as inserted, so the text reads content, start, end
        // instead of being sorted by name.
        data.push_back({{"content", word.content}, {"start", Millis(word.start)}, {"end", Millis(word.end)}});
    }
    return nlohmann::ordered_json{{"data", data}}.dump(1) + "\n";
}

bool TimingFile::Write(const std::string& path, const std::vector<TimedWord>& words) {
    const std::string temp = path + ".part";
    {
        // The enclosing block closes the stream, which flushes the text to the temporary file
        // before it is renamed.
        std::ofstream out(temp, std::ios::trunc);
        if (!out || !(out << Format(words))) {
            std::fprintf(stderr, "voice: cannot write %s\n", temp.c_str());
            return false;
        }
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

std::optional<std::vector<TimedWord>> TimingFile::Parse(const std::string& text) {
    // With exceptions turned off, malformed text yields a discarded value. That is not an object,
    // so the next check turns it into an empty result.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // The order matters: indexing a const object with a missing key is undefined, so contains must
    // come before each lookup.
    if (!json.is_object() || !json.contains("data") || !json["data"].is_array()) return std::nullopt;
    std::vector<TimedWord> words;
    for (const auto& entry : json["data"]) {
        if (!entry.is_object() || !entry.contains("content") || !entry["content"].is_string() ||
            !entry.contains("start") || !entry["start"].is_number() || !entry.contains("end") ||
            !entry["end"].is_number()) {
            return std::nullopt;
        }
        words.push_back(
            {entry["content"].get<std::string>(), entry["start"].get<double>(), entry["end"].get<double>()});
    }
    return words;
}

std::optional<std::vector<TimedWord>> TimingFile::Read(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    return Parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

}  // namespace ss
