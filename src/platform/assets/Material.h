#pragma once
// A material as far as the loaders need one: the main texture it draws with.

#include "platform/assets/Asset.h"
#include "platform/assets/Texture.h"

namespace ss {

class Material : public Asset {
  public:
    Texture* MainTexture() const { return mainTexture.Get(); }
    void SetMainTexture(Texture* texture) { mainTexture = texture; }

  private:
    Handle<Texture> mainTexture;
};

}  // namespace ss
