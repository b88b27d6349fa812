#pragma once
// The game scene (index 1): the widget root, the background under the game's scaler, and the
// application entry with the game page, its templates and its settings. The playing field keeps the
// design screen's shape (1024 x 769 units) and is fitted inside the screen; the background covers it.

#include <optional>
#include <vector>

#include "game/scene/GamePageBuilder.h"
#include "tasks/GameTask.h"

namespace ss {

class Engine;
class Node;

class GameSceneBuilder {
  public:
    static constexpr int SceneIndex = 1;
    /// The catalog's build this executable stands for.
    static constexpr const char* BuildName = "googlePlayFull";
    static constexpr const char* ShortName = "starsums";

    /// Runs the game as a module on `tasks` (played in order; the application quits after them), or
    /// stand-alone when nothing is set. Read by the next Build.
    static void SetModuleTasks(std::optional<std::vector<GameTask>> tasks);

    /// Builds the scene under an inactive staging root "Game" and activates it at the end.
    static void Build(Engine& engine);
    /// The parts of the page last built (empty handles once the scene is gone).
    static const GamePageBuilder::Parts& LastParts();
    /// Screen pixels per design unit for a screen of `width` x `height`: the design fits inside.
    static float FitFactor(float width, float height);
};

}  // namespace ss
