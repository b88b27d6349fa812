#pragma once
// The game's scenes by index: the start-up scene (0), whose level changer indexes the task database and
// then loads the game scene (1): the child picker when several children share the device and none is
// chosen yet, else the chosen child's game.

namespace ss {

class Engine;

class StartupScene {
  public:
    /// Registers both scenes and asks for scene 0 (built at the end of the next frame).
    static void Load(Engine& engine);
};

}  // namespace ss
