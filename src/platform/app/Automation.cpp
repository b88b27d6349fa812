/*
 * Executes automation script lines: a line loses its comment, is split into words and becomes
 * queued input, an application state change, a file or a check of the scene, with frames run where
 * the command calls for them. Run pulls lines from the reader until the first failure or a quit,
 * while RunLine can also be called directly for a single line. Failures pass through Fail, which
 * writes the message with the current lineNumber and returns the false that travels back up. A
 * gesture cut short by the application quitting still counts as done; Run then decides whether
 * commands were left over.
 */
#include "platform/app/Automation.h"

#include <charconv>
#include <cmath>

#include "platform/app/Host.h"
#include "platform/app/SceneDump.h"
#include "platform/app/ScriptReader.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/data/FromChars.h"
#include "platform/storage/AtomicFile.h"

namespace ss {
namespace {

// Relative for expected values above 1 in size and absolute below that: an expected 200 accepts
// about 199.8 to 200.2, an expected 0 accepts -0.001 to 0.001.
constexpr double kTolerance = 1e-3;

// The result is a view into the caller's text and lives no longer than that text. Input of only
// spaces and tabs gives an empty view.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

/// Splits `line` into its first `count` words and the trimmed rest. A word in double quotes may hold
/// spaces (a node named "1. English"); the quotes are not part of it.
std::vector<std::string> Words(std::string_view line, std::size_t count, std::string_view& rest) {
    std::vector<std::string> words;
    rest = Trim(line);
    while (words.size() < count && !rest.empty()) {
        if (rest.front() == '"') {
            // An opening quote without a closing one falls through to the plain split below, so
            // the quote then stays part of the word.
            if (const auto close = rest.find('"', 1); close != std::string_view::npos) {
                words.emplace_back(rest.substr(1, close - 1));
                rest = Trim(rest.substr(close + 1));
                continue;
            }
        }
        // Without a blank `end` is npos, which makes the word the whole remainder and leaves
        // `rest` empty, ending the loop.
        const auto end = rest.find_first_of(" \t");
        words.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
    }
    return words;
}

// The number has to fill the whole trimmed text: "12px", an empty text and an infinity all give
// nullopt rather than a partial value.
std::optional<double> Number(std::string_view s) {
    s = Trim(s);
    if (s.empty()) return std::nullopt;
    if (s.front() == '+') s.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = FromChars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

/// "1,2,3" or "1 2 3" as numbers; nullopt when any part is not a number.
std::optional<std::vector<double>> Numbers(std::string_view s) {
    std::vector<double> out;
    while (true) {
        const auto end = s.find_first_of(", ");
        auto n = Number(s.substr(0, end));
        if (!n) return std::nullopt;
        out.push_back(*n);
        if (end == std::string_view::npos) return out;
        // One separator is skipped here and the loop below eats the rest of the run, so "1, 2"
        // gives two numbers and a trailing comma is ignored. A leading separator leaves an empty
        // first part and fails the whole text.
        s = s.substr(end + 1);
        while (!s.empty() && (s.front() == ' ' || s.front() == ',')) s.remove_prefix(1);
        if (s.empty()) return out;
    }
}

// Equal text matches at once, which is the only way for values that are not numbers. Otherwise
// both sides must be lists of numbers: an actual "100.05,200,0" matches an expected "100,200",
// since 0.05 is within the 0.1 allowed for 100.
bool Matches(const std::string& actual, std::string_view expected) {
    if (actual == expected) return true;
    const auto a = Numbers(actual), e = Numbers(expected);
    if (!a || !e) return false;
    // A 2D point names the x and y of a position.
    if (a->size() != e->size() && !(e->size() == 2 && a->size() == 3)) return false;
    // Runs over the expected numbers, so the third number of a position stays unchecked when only
    // two are expected.
    for (std::size_t i = 0; i < e->size(); ++i)
        if (std::fabs((*a)[i] - (*e)[i]) > kTolerance * std::max(1.0, std::fabs((*e)[i]))) return false;
    return true;
}

/// The line without its comment: '#' outside double quotes starts one.
std::string_view StripComment(std::string_view line) {
    // Each quote toggles the state, so after an unclosed quote a '#' no longer starts a comment.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

std::optional<bool> OnOff(std::string_view s) {
    if (s == "on" || s == "true" || s == "1") return true;
    if (s == "off" || s == "false" || s == "0") return false;
    return std::nullopt;
}

}  // namespace

Automation::Automation(Host& h, std::ostream& o, std::ostream& e) : host(h), out(o), err(e) {
    // This default drops the z of the world position and finds a point for every node. A locator
    // set later may return nullopt, which PointOf turns into a failure.
    locate = [](const Node& node) -> std::optional<Vec2> { return node.GetTransform().Position().XY(); };
}

// Returns false in every case, so a handler can report and leave with one `return Fail(...)`.
bool Automation::Fail(const std::string& message) {
    err << "script line " << lineNumber << ": " << message << std::endl;
    return false;
}

// Writes the failure itself; callers that get nullptr return without a message of their own, or
// the line would be reported twice.
Node* Automation::NodeAt(std::string_view path) {
    Node* node = host.GetEngine().Find(path);
    if (!node) Fail("no node at path '" + std::string(path) + "'");
    return node;
}

// Both ways to get nullopt, no node and no point, have already been reported when this returns.
std::optional<Vec2> Automation::PointOf(std::string_view path) {
    Node* node = NodeAt(path);
    if (!node) return std::nullopt;
    std::optional<Vec2> at = locate ? locate(*node) : std::nullopt;
    if (!at) Fail("node '" + std::string(path) + "' has no point to touch");
    return at;
}

// Press and release each get a frame of their own, in that order. With `press` alone the pointer
// stays down until a later release command. If the application quits during the press frame, the
// release is not queued and the result is still true, because a quit is not this command's
// failure.
bool Automation::Touch(Vec2 at, bool press, bool release) {
    if (press) {
        Input::QueuePointer({0, PointerPhase::Began, at});
        if (!host.RunFrames(1)) return true;
    }
    if (release) {
        Input::QueuePointer({0, PointerPhase::Ended, at});
        host.RunFrames(1);
    }
    return true;
}

bool Automation::Drag(Vec2 from, Vec2 by) {
    Input::QueuePointer({0, PointerPhase::Began, from});
    if (!host.RunFrames(1)) return true;
    for (int i = 1; i <= kDragSteps; ++i) {
        // The offset is taken from the start each time rather than added up: with four steps and
        // `by` of 100, 0 the moves land at 25, 50, 75 and exactly 100. With press and release the
        // whole drag takes six frames.
        Input::QueuePointer({0, PointerPhase::Moved, from + by * (static_cast<float>(i) / kDragSteps)});
        if (!host.RunFrames(1)) return true;
    }
    Input::QueuePointer({0, PointerPhase::Ended, from + by});
    host.RunFrames(1);
    return true;
}

std::filesystem::path Automation::OutputPath(const std::string& name) const {
    std::filesystem::path p(name);
    // An absolute name ignores the output folder, and without an output folder a relative name
    // stays relative to the working folder.
    if (p.is_relative() && !outputFolder.empty()) p = outputFolder / p;
    std::error_code ec;
    // A failure to create the folders is dropped here; the callers check the writing of the file
    // itself and report that.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    return p;
}

bool Automation::Expect(const std::vector<std::string>& args, std::string_view value) {
    // args[0] is the command word, so three words mean that path and field are both there. The
    // value is tested before its quotes are removed, which lets a script expect an empty text by
    // writing "".
    if (args.size() < 3 || value.empty()) return Fail("usage: expect PATH FIELD VALUE");
    const Node* node = NodeAt(args[1]);
    if (!node) return false;
    const std::string& field = args[2];
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    // A node property wins over a component field of the same name; the type command looks fields
    // up in the same order.
    std::optional<std::string> actual = SceneDump::NodeProperty(*node, field);
    if (!actual) actual = SceneDump::ComponentField(*node, field);
    if (!actual) return Fail("node '" + args[1] + "' has no field '" + field + "'");
    if (Matches(*actual, value)) return true;
    return Fail("expect " + args[1] + " " + field + ": expected '" + std::string(value) + "', got '" +
                *actual + "'");
}

bool Automation::RunLine(std::string_view rawLine) {
    // Counted before anything else, blank lines included, so callers that set lineNumber
    // themselves must set it to one less than the line they pass.
    ++lineNumber;
    const std::string_view line = StripComment(rawLine);
    std::string_view rest;
    std::vector<std::string> args = Words(line, 1, rest);
    if (args.empty()) return true;
    // Copied out because `args` is filled again below with more words.
    const std::string command = args[0];

    if (command == "expect") {
        // Only three words are split off, so the value remains raw text and may hold spaces
        // without quotes.
        args = Words(line, 3, rest);
        return Expect(args, rest);
    }
    // No command here takes more than three arguments, so eight words are enough to notice surplus
    // ones: the count `n` is then wrong and the usage message follows.
    args = Words(line, 8, rest);
    const std::size_t n = args.size() - 1;
    auto usage = [&](const char* text) { return Fail(std::string("usage: ") + text); };

    if (command == "wait") {
        const auto s = n == 1 ? Number(args[1]) : std::nullopt;
        if (!s || *s < 0) return usage("wait SECONDS");
        if (*s > MaxWaitSeconds)
            return Fail("wait " + args[1] + ": at most " + std::to_string(MaxWaitSeconds) + " seconds");
        host.RunFor(*s);
        return true;
    }
    if (command == "expect-quit") {
        const auto s = n == 1 ? Number(args[1]) : std::nullopt;
        if (!s || *s < 0) return usage("expect-quit SECONDS");
        host.RunFor(*s);
        // The quit flag alone decides, so a quit requested before this line also satisfies it.
        if (Application::QuitRequested()) return true;
        return Fail("the application did not quit within " + args[1] + " s");
    }
    if (command == "frames") {
        const auto f = n == 1 ? Number(args[1]) : std::nullopt;
        // Fractions such as 2.5 are refused, and the limit below is tested before the cast, which
        // keeps the value within int.
        if (!f || *f < 0 || *f != std::floor(*f)) return usage("frames N");
        if (*f > MaxFrames)
            return Fail("frames " + args[1] + ": at most " + std::to_string(MaxFrames) + " frames");
        host.RunFrames(static_cast<int>(*f));
        return true;
    }
    if (command == "tap" || command == "press" || command == "release") {
        if (n != 1) return usage("tap|press|release PATH");
        const auto at = PointOf(args[1]);
        // A tap passes true for both phases, "press" only the first and "release" only the second.
        return at && Touch(*at, command != "release", command != "press");
    }
    if (command == "drag") {
        const auto dx = n == 3 ? Number(args[2]) : std::nullopt, dy = n == 3 ? Number(args[3]) : std::nullopt;
        if (!dx || !dy) return usage("drag PATH DX DY");
        const auto at = PointOf(args[1]);
        return at && Drag(*at, {static_cast<float>(*dx), static_cast<float>(*dy)});
    }
    if (command == "wheel") {
        const auto notches = n == 2 ? Number(args[2]) : std::nullopt;
        if (!notches) return usage("wheel PATH NOTCHES");
        const auto at = PointOf(args[1]);
        if (!at) return false;
        // The mouse is moved first because the wheel call is given an amount but no node or point;
        // both are queued for the same frame.
        Input::QueuePointer({Input::MouseId, PointerPhase::Moved, *at});
        Input::QueueWheel({0, static_cast<float>(*notches)});
        host.RunFrames(1);
        return true;
    }
    if (command == "tap-at") {
        const auto x = n == 2 ? Number(args[1]) : std::nullopt, y = n == 2 ? Number(args[2]) : std::nullopt;
        if (!x || !y) return usage("tap-at X Y");
        return Touch({static_cast<float>(*x), static_cast<float>(*y)}, true, true);
    }
    if (command == "key") {
        const Key key = n == 1 ? KeyFromName(args[1]) : Key::None;
        // Key::None stands both for an unknown name and for a wrong number of words; `n` tells
        // which message fits.
        if (key == Key::None) return n == 1 ? Fail("unknown key '" + args[1] + "'") : usage("key NAME");
        Input::QueueKey(key, true);
        if (host.RunFrames(1)) {
            Input::QueueKey(key, false);
            host.RunFrames(1);
        }
        return true;
    }
    if (command == "type") {
        // Types the text of a node's field (digits and the named keys of its characters), e.g. the
        // answer a page expects.
        if (n != 2) return usage("type PATH FIELD");
        const Node* node = NodeAt(args[1]);
        if (!node) return false;
        // The text is copied before the first key goes down, so a field that changes while it is
        // typed does not alter what is typed.
        std::optional<std::string> text = SceneDump::NodeProperty(*node, args[2]);
        if (!text) text = SceneDump::ComponentField(*node, args[2]);
        if (!text) return Fail("node '" + args[1] + "' has no field '" + args[2] + "'");
        for (const char c : *text) {
            // Each character takes two frames, key down and key up, so "42" takes four. A
            // character without a key fails only when it is reached, after the ones before it have
            // been typed.
            const Key key = KeyFromName(std::string(1, c));
            if (key == Key::None) return Fail("cannot type '" + std::string(1, c) + "' of '" + *text + "'");
            Input::QueueKey(key, true);
            if (!host.RunFrames(1)) return true;
            Input::QueueKey(key, false);
            if (!host.RunFrames(1)) return true;
        }
        return true;
    }
    if (command == "focus" || command == "pause") {
        const auto on = n == 1 ? OnOff(args[1]) : std::nullopt;
        if (!on) return usage("focus|pause on|off");
        // The state changes at once and no frame is run; a script that wants to see the effect
        // follows with wait or frames.
        if (command == "focus")
            Application::SetFocus(*on);
        else
            Application::SetPause(*on);
        return true;
    }
    if (command == "quit") {
        if (n != 0) return usage("quit");
        out << "quit" << std::endl;
        Application::Quit();
        return true;
    }
    if (command == "screenshot") {
        if (n != 1) return usage("screenshot FILE");
        const std::filesystem::path path = OutputPath(args[1]);
        if (!host.SaveScreenshot(path.string())) return Fail("cannot save screenshot " + path.string());
        out << "screenshot " << path.string() << std::endl;
        return true;
    }
    if (command == "dump") {
        if (n != 1) return usage("dump FILE");
        const std::string text = SceneDump::ToJson(host.GetEngine()).dump(2);
        // "-" bypasses OutputPath, so no folder is created and no "dump" line is added after the
        // JSON.
        if (args[1] == "-") {
            out << text << std::endl;
            return true;
        }
        const std::filesystem::path path = OutputPath(args[1]);
        std::string error;
        if (!AtomicFile::Write(path, text + '\n', error))
            return Fail("cannot write " + path.string() + ": " + error);
        out << "dump " << path.string() << std::endl;
        return true;
    }
    return Fail("unknown command '" + command + "'");
}

bool Automation::CommandsLeft(ScriptReader& script) {
    while (std::optional<std::string> line = script.Next(0)) {
        const std::string_view command = Trim(StripComment(*line));
        lineNumber = script.LineNumber() - 1;
        // A quit the script waits for has come: that line is met and the next ones are looked at.
        if (command.substr(0, command.find_first_of(" \t")) == "expect-quit" && RunLine(*line)) continue;
        if (!command.empty()) return true;
    }
    return false;
}

int Automation::Run(ScriptReader& script) {
    const int wait = host.RunsWhileIdle() ? 0 : -1;
    while (!Application::QuitRequested()) {
        std::optional<std::string> line = script.Next(wait);
        if (!line) {
            // No line now does not mean no line later: only the end of the script finishes the
            // run, otherwise the host idles and the reader is asked again.
            if (script.AtEnd()) return 0;
            host.Idle();
            continue;
        }
        lineNumber = script.LineNumber() - 1;
        if (!RunLine(*line)) return 1;
        out.flush();
    }
    // The lines after a quit would never run, and their checks would pass unseen.
    if (!CommandsLeft(script)) return 0;
    // No RunLine call adds the one that CommandsLeft took off, so it is added here to name the
    // line of the command left over.
    ++lineNumber;
    Fail("the application quit before this line ran");
    return 1;
}

}  // namespace ss
