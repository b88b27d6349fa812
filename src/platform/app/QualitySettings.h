#pragma once
// The graphics quality level the application runs at: an index into a fixed list of levels, from the
// cheapest (0) to the richest. Renderers may read it; the start-up lowers it on small screens.

namespace ss {

class QualitySettings {
public:
    /// Number of levels; the valid levels are 0 to LevelCount() - 1.
    static constexpr int LevelCount() { return 6; }
    static constexpr int DefaultLevel = 5;

    static int GetQualityLevel();
    /// Clamped to the valid levels.
    static void SetQualityLevel(int level);
    /// One level down; nothing below level 0.
    static void DecreaseLevel();
    /// Back to the default level (tests, a new run in the same process).
    static void Reset();
};

}  // namespace ss
