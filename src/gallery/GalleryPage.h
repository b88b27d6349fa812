#pragma once
// One page of the gallery (`starsums --demo gallery`): a framework facility shown at work on its own
// page, reached from the gallery's index by a button.
//
// Adding a page is one entry in a group's list, e.g. in UiKitGalleryPages.cpp:
//     {"Progress", "Progress bar", "Fills step by step; new stars zoom", BuildProgressPage},
// Adding a group: declare its function in GalleryPages.h and list it in GalleryPages.cpp.

#include <functional>
#include <string>

namespace ss {

class Node;

struct GalleryPage {
    /// The page's node name and the index button's node name: no "/" (scripts join names with it).
    std::string name;
    /// The index button's caption and the page's title.
    std::string caption;
    /// One or two short sentences under the title: what to look at or try.
    std::string description;
    /// Fills `content`, a child of the page's panel at the screen's centre (design units: 1024 x 769
    /// around it, y up). The page's title sits above y = 300 and its back button at the bottom left;
    /// everything else is the builder's. Runs once, when the gallery is built, with the page inactive:
    /// components wake when the page is first shown.
    std::function<void(Node& content)> build;
};

}  // namespace ss
