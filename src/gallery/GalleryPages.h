#pragma once
// Every page of the gallery, group by group. Each group lives in its own file beside its pages.

#include <vector>

#include "gallery/GalleryPage.h"

namespace ss {

/// All pages in index order: the groups below, in the order GalleryPages.cpp lists them.
std::vector<GalleryPage> GalleryPages();

/// Widgets and layout: progress bar, settings controls, media player, lists (UiKitGalleryPages.cpp).
std::vector<GalleryPage> UiKitGalleryPages();
/// Value animations and input (AnimationGalleryPages.cpp).
std::vector<GalleryPage> AnimationGalleryPages();
/// Hand hints, the strip and effects (MotionGalleryPages.cpp).
std::vector<GalleryPage> MotionGalleryPages();
/// The engine's own canvas widgets (CanvasGalleryPages.cpp).
std::vector<GalleryPage> CanvasGalleryPages();
/// The framework's popups and loaders (FrameworkGalleryPages.cpp).
std::vector<GalleryPage> FrameworkGalleryPages();

}  // namespace ss
