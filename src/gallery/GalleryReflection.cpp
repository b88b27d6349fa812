/*
 * Gathers the gallery components' own RegisterType calls behind one function.
 */
#include "gallery/GalleryReflection.h"

#include "gallery/MediaDemo.h"
#include "gallery/SettingsDemo.h"

namespace ss {

void RegisterGalleryReflection() {
    MediaDemo::RegisterType();
    SettingsDemo::RegisterType();
}

}  // namespace ss
