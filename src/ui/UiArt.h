#pragma once
// The framework's art until the resource loader serves it: the "Atlases/Ui" atlas and single pictures
// from the built resources folder, each read once and kept for the run.

#include <string>

namespace ss {

class Atlas;
class Texture;

class UiArt {
public:
    /// The Ui atlas with its sprites, or nullptr (logged) when its files are missing or damaged.
    static Atlas* UiAtlas();
    /// The picture "<resources>/<path>.png", or nullptr (logged).
    static Texture* Picture(const std::string& path);
};

}  // namespace ss
