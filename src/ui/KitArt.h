#pragma once
// The UI kit's art: the "Atlases/Kit" atlas (settings rows, radio rows, slider, progress stars and
// segments), loaded once, with the nine-slice borders of its stretchable sprites set.

namespace ss {

class Atlas;

class KitArt {
  public:
    /// The Kit atlas, or nullptr (logged) when its files are missing or damaged.
    static Atlas* KitAtlas();
};

}  // namespace ss
