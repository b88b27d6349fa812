#pragma once
// The framework's art: the "Atlases/Ui" atlas and single pictures from the built-in resources folder,
// each loaded once and shared with everything else that draws them.

#include <string>

namespace ss {

class Atlas;
class Texture;

class UiArt {
  public:
    /// The Ui atlas with its sprites, or nullptr (logged) when its files are missing or damaged.
    static Atlas* UiAtlas();
    /// The picture at `path` in the resources folder (e.g. "Textures/background"), or nullptr.
    static Texture* Picture(const std::string& path);
};

}  // namespace ss
