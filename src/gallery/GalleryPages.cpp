#include "gallery/GalleryPages.h"

namespace ss {

std::vector<GalleryPage> GalleryPages() {
    // One line per group.
    const std::vector<std::vector<GalleryPage> (*)()> groups = {
        UiKitGalleryPages,      // widgets and layout
        AnimationGalleryPages,  // value animations
        MotionGalleryPages,     // hand hints, the strip, effects
        CanvasGalleryPages,     // the canvas widgets
        FrameworkGalleryPages,  // popups and loaders
    };
    std::vector<GalleryPage> pages;
    for (auto group : groups)
        for (GalleryPage& page : group()) pages.push_back(std::move(page));
    return pages;
}

}  // namespace ss
