#pragma once
// Frame time of the current engine. Seconds throughout; the scaled clock stops while the scale is 0.

#include <cstdint>

namespace ss {

class Time {
  public:
    /// Scaled seconds of this frame (the fixed step inside FixedUpdate).
    static float Delta();
    static float UnscaledDelta();
    /// Scaled seconds since the engine started.
    static double Now();
    static double UnscaledNow();
    static float Scale();
    /// A scale of 0 pauses scaled time: routine waits, tweens and fixed steps stand still.
    static void SetScale(float scale);
    /// 0.02 s of scaled time.
    static float FixedDelta() { return kFixedDelta; }
    static double FixedNow();
    /// Frames begun since the engine started; the first frame is 1.
    static std::int64_t FrameCount();
    static bool InFixedStep();
    /// How far scaled time has run into the next fixed step, from 0 to 1 (set after each frame's fixed
    /// steps).
    static float FixedFraction();

    static constexpr float kFixedDelta = 0.02f;

  private:
    friend class Engine;
    struct State {
        double now = 0, unscaledNow = 0, fixedNow = 0;
        float delta = 0, unscaledDelta = 0, scale = 1, fixedFraction = 0;
        std::int64_t frameCount = 0;
        bool inFixedStep = false;
    };
    static State& S();
};

}  // namespace ss
