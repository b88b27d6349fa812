#pragma once
// The parents' page and its button in the settings menu. The page ("ParentsPage" under the entry's node)
// is a framework page holding the settings kit; the button ("Controls/Menu/Parents" of the game page)
// opens it, so the page is reached only through the held gear.

namespace ss {

class Node;

class ParentsPageBuilder {
  public:
    /// Builds the page under `app` (left active: the entry deactivates its pages) and its button in
    /// `menu` (shown with the menu by the ControllButtons above it); applies the stored sound volume. Returns
    /// the page's node.
    /// A page that should be reachable from it (the progress report) is offered by setting
    /// `ParentsPage::ReportPage` on the page's "Settings" node before the page is first shown.
    static Node& Build(Node& app, Node& menu);
};

}  // namespace ss
