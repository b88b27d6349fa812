#pragma once
// A one-pass reader of well-formed JSON text into the document type JsonValue keeps, built for the common
// case of a valid file: no token buffer, no per-character position keeping, strings copied in runs. It
// gives the same document as the full parser or declines: any text it does not take (anything malformed,
// a byte-order mark, a "\u" escape) is left to the full parser, which also says what is wrong.

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace ss {

class JsonReader {
  public:
    /// Reads the whole of `text` into `out`, nesting at most `maxDepth` arrays and objects. False when
    /// declined; `out` then holds something unspecified.
    static bool Read(std::string_view text, nlohmann::ordered_json& out, int maxDepth);
};

}  // namespace ss
