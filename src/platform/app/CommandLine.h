#pragma once
// The executable's options.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ss {

struct CommandLine {
    bool headless = false;
    bool verbose = false;
    int width = 1280;
    int height = 800;
    /// --fullscreen: the window starts in full screen (F11 switches back).
    bool fullscreen = false;
    /// Unset: a fixed seed headless (repeatable runs), the clock in a window.
    std::optional<std::uint32_t> seed;
    std::string prefsFile;
    std::string dataFolder;
    /// "-" reads the script from standard input.
    std::string script;
    std::string shotsFolder;
    /// A module's task list (JSON); empty for the stand-alone game.
    std::string moduleFile;
    /// Empty for the game; "framework" or "start" for a demonstration scene.
    std::string demo;
    /// --report: print the parents' report instead of playing; its format ("text", "csv", "json") and the
    /// number of days it covers (unset: all time).
    bool report = false;
    std::string reportFormat = "text";
    std::optional<int> reportDays;
    /// The content language's code ("de"), "system" to follow the device; empty: the stored choice.
    std::string language;
    bool help = false;
    bool version = false;

    /// The options in `args` (without the program name). On a mistake: nullopt and the message in `error`.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace ss
