#pragma once
// The one owner of the process-wide state: the singletons (the player's progress, the task database, the
// dialog registry, the options, the news, the physics world) and the static slots of the application
// entry, the navigation history, the child who plays, the held buttons, the notification queue and the
// popups. `Reset` puts every one of them back to how a fresh process finds it, so that a second game start in
// one process (a child chosen in the picker, a test) cannot see what the first one left. The game's start and
// every test fixture that builds a scene go through it; nothing else resets these by hand.
//
// What it leaves alone: the preferences store and the answer history (installed by the caller, which
// decides where they live), the resources folder, decoded pictures and fonts (caches of read-only content).

namespace ss {

class ProcessState {
  public:
    /// Resets every singleton and slot. Call it with no scene running (before the first engine is made, or
    /// after the last one is gone): components of a live scene would still point at the old instances.
    static void Reset();
    /// Between two scenes of one run (the picker, then the chosen child's game): resets what belongs to a
    /// scene or to a player, and keeps the engine's inputs (the screen, the keys, a quit asked for) and the
    /// task database, which is content and the same for every child.
    static void ResetForNextScene();

    /// Resets on construction and again on destruction: one game start, or one test.
    class Scope {
      public:
        Scope() { Reset(); }
        ~Scope() { Reset(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };
};

}  // namespace ss
