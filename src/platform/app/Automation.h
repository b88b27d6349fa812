#pragma once
// The automation driver: runs a line-oriented script against a host, one command per line, '#' starting
// a comment. Commands:
//
//   wait SECONDS            frames covering SECONDS of the host's clock (at most MaxWaitSeconds)
//   frames N                N frames (at most MaxFrames)
//   tap PATH                press and release at the node's touch point, one frame each
//   press PATH / release PATH
//   drag PATH DX DY         press at the node's point, move by DX, DY pixels over four frames, release
//   wheel PATH NOTCHES      the mouse moves over the node's point and its wheel turns NOTCHES (positive:
//                           away from the user, scrolling up), one frame
//   tap-at X Y              press and release at screen pixels X, Y (origin top left)
//   key NAME                Escape, Return, BackSpace, 0-9 (down one frame, up the next)
//   focus on|off            application focus
//   pause on|off            application pause
//   screenshot FILE         the current frame as PNG
//   dump FILE               the scene as JSON ("-": standard output)
//   quit                    the application quits, as when the window's close button is pressed
//                           (prints "quit" first, so that a driver can time the process's end)
//   expect PATH FIELD VALUE a node property or a reflected component field, compared as text (numbers
//                           with a small tolerance; "100,200" matches the x, y of a position)
//   expect-quit SECONDS     frames until the application quits; fails when it has not quit by then
//
// PATH is node names from a scene root joined by "/". Touches go through the engine's input like a real
// finger (pointer 0), so whatever lies on top at that point receives them. A failed expect, an unknown
// command, a path naming no node, a value out of range or a file that cannot be written ends the run with
// status 1, its message starting "script line N:"; so does the application quitting while commands are
// left: a script that means to end the application ends with the command that does it, or with
// expect-quit.

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace ss {

class Host;
class Node;
class ScriptReader;

class Automation {
  public:
    /// Results go to `out` (dumps, screenshots written), failures to `err`; both are flushed per command.
    Automation(Host& host, std::ostream& out, std::ostream& err);

    /// Where a node is touched, in screen pixels. The default is the node's world position.
    using PointLocator = std::function<std::optional<Vec2>(const Node&)>;
    void SetPointLocator(PointLocator locator) { locate = std::move(locator); }
    /// The folder relative screenshot and dump file names are resolved in (default: the working folder).
    void SetOutputFolder(std::filesystem::path folder) { outputFolder = std::move(folder); }

    /// Runs one script line; false when it failed (the message has been written to `err`).
    bool RunLine(std::string_view line);
    /// Runs the script's lines as they arrive until its end, the first failure or the application's quit.
    /// 0 when nothing failed, 1 otherwise (a quit with commands still to run is a failure).
    int Run(ScriptReader& script);

    static constexpr int kDragSteps = 4;
    /// One hour: longer waits are mistakes, and at 1/60 s a frame they would overflow the frame count.
    static constexpr int MaxWaitSeconds = 3600;
    static constexpr int MaxFrames = MaxWaitSeconds * 60;

  private:
    bool Fail(const std::string& message);
    Node* NodeAt(std::string_view path);
    std::optional<Vec2> PointOf(std::string_view path);
    bool Touch(Vec2 at, bool press, bool release);
    bool Drag(Vec2 from, Vec2 by);
    bool Expect(const std::vector<std::string>& args, std::string_view value);
    /// Whether a command (not a blank or comment line) is still to come; it becomes the current line.
    bool CommandsLeft(ScriptReader& script);
    std::filesystem::path OutputPath(const std::string& name) const;

    Host& host;
    std::ostream& out;
    std::ostream& err;
    PointLocator locate;
    std::filesystem::path outputFolder;
    int lineNumber = 0;
};

}  // namespace ss
