#include "ui/UiArt.h"

#include "platform/assets/Resources.h"
#include "platform/assets/Texture.h"
#include "platform/widgets/Atlas.h"
#include "resources/SpriteMetaReader.h"

namespace ss {

Atlas* UiArt::UiAtlas() {
    // The same atlas the game's own widgets use: loaded once through the resources folder.
    SpriteMetaReader::Install();
    return Atlas::Load("Atlases/Ui");
}

Texture* UiArt::Picture(const std::string& path) {
    return Resources::Load<Texture>(path);
}

}  // namespace ss
