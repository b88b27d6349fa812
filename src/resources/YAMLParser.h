#pragma once
// Reads the few values the bytes loader needs out of a picture's sprite meta file: a line-oriented text
// of which only a fixed set of line markers is understood (see YAMLParser.cpp for the accepted subset).

#include <optional>
#include <string_view>
#include <vector>

#include "resources/SpriteInfo.h"

namespace ss {

class YAMLParser {
  public:
    /// The sprite records of the "sprites:" list, in order; nothing when the text has no list
    /// (a "sprites:" line that also holds "[]"); an empty list when the text never starts one. Records
    /// with a value that is not an integer are dropped with an error in the log.
    static std::optional<std::vector<SpriteInfo>> ParseSpritesRect(std::string_view yamlText);

    /// The pixels-per-unit value of the first "spritePixelsToUnits: " line anywhere in the text; nothing
    /// (with an error in the log) when there is no such line or its value is not a positive number.
    static std::optional<float> ParseSpriteSize(std::string_view yamlText);

    /// The wrap mode of the first "    wrapMode: " line: repeat for 0, clamp for any other integer;
    /// repeat when the line is missing or its value is not an integer.
    static TextureWrapMode ParseWrapMode(std::string_view yamlText);
};

}  // namespace ss
