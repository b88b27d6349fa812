#pragma once
// The more-games page of the game, drawn with the canvas widgets: a title, a back button, the apps'
// icons in a grid (filled from the catalog when the page is first opened) and the all-in-one app's
// block at the bottom, with a spare event system for a scene that has none. Its item template is one
// icon that opens the app's store page when touched.

namespace ss {

class ObjectTemplate;

class MoreGamesBuilder {
  public:
    /// The page template (the entry's `MoreGamesTemplate`); it lives for the whole run.
    static const ObjectTemplate& Page();
    /// The template of one app's item.
    static const ObjectTemplate& Item();
};

}  // namespace ss
