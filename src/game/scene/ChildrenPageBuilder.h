#pragma once
// The parents' page of the children (see ChildrenPage), a page of its own beside the parents' page.

namespace ss {

class ChildrenPage;
class Node;

class ChildrenPageBuilder {
  public:
    static ChildrenPage& Build(Node& app, int depth);
};

}  // namespace ss
