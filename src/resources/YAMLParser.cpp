#include "resources/YAMLParser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/data/FromChars.h"

// Accepted subset. The text is split into lines at every CR and LF; empty lines are dropped. Markers
// match as substrings anywhere in a line, spaces included:
//   "sprites:"               starts the sprite list; with "[]" on the same line there is no list
//   "- name: "               the rest of the line is the current record's name
//   "  x: " "  y: " "  width: "   the current record's rectangle (integers)
//   "  height: "             the record's height; this line ends the record
//   "spritePixelsToUnits: "  pixels per unit (decimal): the record's inside the list, the picture's anywhere
//   "    wrapMode: "         wrap mode (integer)
// A value is the first run of characters left when the line is cut at every character of its marker;
// so "    width: 64" gives "64", and a pivot line "{x: 0.5, y: 0.5}" matches no coordinate marker.

namespace ss {

namespace {

constexpr std::string_view kSprites = "sprites:";
constexpr std::string_view kNoList = "[]";
constexpr std::string_view kName = "- name: ";
constexpr std::string_view kX = "  x: ";
constexpr std::string_view kY = "  y: ";
constexpr std::string_view kWidth = "  width: ";
constexpr std::string_view kHeight = "  height: ";
constexpr std::string_view kPixelsToUnits = "spritePixelsToUnits: ";
constexpr std::string_view kWrapMode = "    wrapMode: ";

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool Has(std::string_view line, std::string_view marker) {
    return line.find(marker) != std::string_view::npos;
}

std::string_view ValueOf(std::string_view line, std::string_view marker) {
    size_t begin = line.find_first_not_of(marker);
    if (begin == std::string_view::npos) return {};
    size_t end = line.find_first_of(marker, begin);
    return line.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

std::optional<int32_t> ParseInt(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParsePositiveFloat(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    float value = 0;
    auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value) || value <= 0) return std::nullopt;
    return value;
}

void LogBadValue(std::string_view line) {
    Log::Error("YAMLParser: invalid value in sprite meta line '" + std::string(line) + "'");
}

// The record being read, and whether one of its values failed to parse.
struct PendingRecord {
    SpriteInfo info;
    bool bad = false;
};

bool ReadCoordinate(std::string_view line, std::string_view marker, float& field, PendingRecord& record) {
    if (!Has(line, marker)) return false;
    if (auto value = ParseInt(ValueOf(line, marker))) {
        field = static_cast<float>(*value);
    } else {
        LogBadValue(line);
        record.bad = true;
    }
    return true;
}

}  // namespace

std::optional<std::vector<SpriteInfo>> YAMLParser::ParseSpritesRect(std::string_view yamlText) {
    std::vector<SpriteInfo> result;
    PendingRecord record;
    bool inList = false;
    for (std::string_view line : SplitLines(yamlText)) {
        if (!inList) {
            if (!Has(line, kSprites)) continue;
            if (Has(line, kNoList)) return std::nullopt;
            inList = true;
            continue;
        }
        if (Has(line, kPixelsToUnits)) {
            if (auto size = ParsePositiveFloat(ValueOf(line, kPixelsToUnits))) {
                record.info.Size = *size;
                Log::Info("YAMLParser: spritePixelsToUnits " + std::to_string(*size));
            } else {
                LogBadValue(line);
            }
        } else if (size_t at = line.find(kName); at != std::string_view::npos) {
            record.info.Name = std::string(line.substr(at + kName.size()));
        } else if (ReadCoordinate(line, kX, record.info.Rect.x, record) ||
                   ReadCoordinate(line, kY, record.info.Rect.y, record) ||
                   ReadCoordinate(line, kWidth, record.info.Rect.width, record)) {
        } else if (ReadCoordinate(line, kHeight, record.info.Rect.height, record)) {
            if (record.bad) {
                Log::Error("YAMLParser: sprite '" + record.info.Name + "' dropped, its rectangle is invalid");
            } else {
                result.push_back(std::move(record.info));
            }
            record = PendingRecord{};
        } else if (Has(line, kSprites) && Has(line, kNoList)) {
            return std::nullopt;
        }
    }
    return result;
}

std::optional<float> YAMLParser::ParseSpriteSize(std::string_view yamlText) {
    for (std::string_view line : SplitLines(yamlText)) {
        if (!Has(line, kPixelsToUnits)) continue;
        if (auto size = ParsePositiveFloat(ValueOf(line, kPixelsToUnits))) return size;
        LogBadValue(line);
        return std::nullopt;
    }
    Log::Error("YAMLParser: sprite meta has no spritePixelsToUnits line");
    return std::nullopt;
}

TextureWrapMode YAMLParser::ParseWrapMode(std::string_view yamlText) {
    for (std::string_view line : SplitLines(yamlText)) {
        if (!Has(line, kWrapMode)) continue;
        auto value = ParseInt(ValueOf(line, kWrapMode));
        return value && *value != 0 ? TextureWrapMode::Clamp : TextureWrapMode::Repeat;
    }
    return TextureWrapMode::Repeat;
}

}  // namespace ss
