#pragma once
// Process-wide application state: focus, pause, quit, frame-rate target, and opening web addresses.
// Not the game's application entry component (`ss::shell::Application`, wiring/Application.h).

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace ss {

class Application {
  public:
    /// Asks the host to end the run after the current frame.
    static void Quit();
    static bool QuitRequested();

    static bool IsFocused();
    static bool IsPaused();
    /// Host side: records the state and notifies every live component (OnApplicationFocus).
    static void SetFocus(bool focused);
    /// Host side: records the state and notifies every live component (OnApplicationPause).
    static void SetPause(bool paused);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// False only for editor tooling that manipulates scenes outside the frame loop.
    static bool IsPlaying();
    static void SetPlaying(bool playing);

    /// Opens a web address with the platform's opener. Only http and https addresses are handed on, as
    /// one argument and never through a shell; anything else is refused with an error line.
    static bool OpenUrl(std::string_view url);
    using UrlOpener = std::function<bool(const std::string& url)>;
    /// Replaces the opener (tests record; the desktop default runs xdg-open without a shell).
    static void SetUrlOpener(UrlOpener opener);
    /// Raised with the address whenever OpenUrl could not open it (refused, or no opener), so that what
    /// asked for it can say so on screen instead of doing nothing visible.
    static Event<const std::string&>& UrlNotOpened();

    /// Back to the start-up state (tests, a new run in the same process).
    static void Reset();
};

}  // namespace ss
