#pragma once
// The gallery (`starsums --demo gallery`): an index page with one button per gallery page, and the pages
// themselves, each with its title, a line on what to try, its content and a back button. Built with the
// framework's own entry, pages, navigation controller and buttons.
//
// Node paths: "Gallery/Application/Index/<page name>" is the index button of a page,
// "Gallery/Application/<page name>" the page, ".../<page name>/Content" what its builder made and
// ".../<page name>/Back" its back button.

namespace ss {

class Engine;

/// Builds the scene under a root "Gallery" from GalleryPages() and starts navigation on the index.
void BuildGalleryScene(Engine& engine);

}  // namespace ss
