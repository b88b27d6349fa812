#pragma once
// Reads sprite meta texts for the engine's sprite sheets (Resources, bundles) with the meta parser.

namespace ss {

class SpriteMetaReader {
  public:
    /// Makes the engine's sprite sheets read meta texts through YAMLParser; idempotent.
    static void Install();
};

}  // namespace ss
