#pragma once
// The scene of the child picker (see ChildPicker): the sky of the game, "Who is playing?" and one picture
// per child, four to a row, the last chosen child first.

#include <string>

namespace ss {

class Engine;
struct ChildProfile;

class PickerSceneBuilder {
  public:
    static void Build(Engine& engine);
    /// The name a child is shown with: their own, or "Child 1" for a first child without one.
    static std::string NameOf(const ChildProfile& child);
};

}  // namespace ss
