/*
 * Joins the page lists of the groups into one, keeping the order of the function table and, within
 * a group, of its list.
 */
#include "gallery/GalleryPages.h"

namespace ss {

std::vector<GalleryPage> GalleryPages() {
    // One line per group.
    const std::vector<std::vector<GalleryPage> (*)()> groups = {
        UiKitGalleryPages,
        AnimationGalleryPages,
        MotionGalleryPages,
        CanvasGalleryPages,
    };
    std::vector<GalleryPage> pages;
    for (auto group : groups)
        for (GalleryPage& page : group()) pages.push_back(std::move(page));
    return pages;
}

}  // namespace ss
