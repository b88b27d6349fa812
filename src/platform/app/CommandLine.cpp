#include "platform/app/CommandLine.h"

#include <charconv>

namespace ss {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    return w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: starsums [options]\n"
           "  --headless        run without a window (fixed 1/60 s steps); needs --script\n"
           "  --size WxH        screen size in pixels (default 1280x800)\n"
           "  --seed N          seed of the random source (default: fixed headless, the clock otherwise)\n"
           "  --prefs FILE      preferences file (default: the user's data folder; headless: in memory)\n"
           "  --data DIR        built-in resources folder (default: resources beside the executable)\n"
           "  --script FILE|-   run an automation script (\"-\": standard input, line by line)\n"
           "  --shots DIR       folder for relative screenshot and dump names\n"
           "  --module FILE     play as a module: the tasks of FILE (JSON list of {form, indexes}), then "
           "quit\n"
           "  --report          print the parents' report of the --prefs file's answer history, no window\n"
           "  --format FORMAT   the report as 'text' (default), 'csv' (one row per answer) or 'json'\n"
           "  --days N          the report covers the last N days (default: all time)\n"
           "  --child NAME|all  the report of that child, or of every child (CSV: with a child column);\n"
           "                    default: the child who played last\n"
           "  --demo NAME       a demonstration instead of the game: 'framework', 'start' (widgets)\n"
           "                    or 'gallery' (every framework facility, page by page)\n"
           "  --language CODE   content language (en, de, fr, ...; 'system': the device's), kept as the choice\n"
           "  --verbose         also print information lines of the log (warnings and errors always show)\n"
           "  --help            this text\n"
           "  --version         the version\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine c;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            c.headless = true;
        } else if (a == "--verbose") {
            c.verbose = true;
        } else if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--version") {
            c.version = true;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, c.width, c.height)) {
                error = "--size wants WIDTHxHEIGHT between 64 and 16384 pixels, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            std::uint32_t seed = 0;
            if (!ParseNumber(v, seed)) {
                error = "--seed wants a number from 0 to 4294967295, not '" + v + "'";
                return std::nullopt;
            }
            c.seed = seed;
        } else if (a == "--prefs") {
            if (!value(c.prefsFile)) return std::nullopt;
        } else if (a == "--data") {
            if (!value(c.dataFolder)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(c.script)) return std::nullopt;
        } else if (a == "--module") {
            if (!value(c.moduleFile)) return std::nullopt;
        } else if (a == "--shots") {
            if (!value(c.shotsFolder)) return std::nullopt;
        } else if (a == "--demo") {
            if (!value(c.demo)) return std::nullopt;
            if (c.demo != "framework" && c.demo != "start" && c.demo != "gallery") {
                error = "--demo knows 'framework', 'start' and 'gallery', not '" + c.demo + "'";
                return std::nullopt;
            }
        } else if (a == "--report") {
            c.report = true;
        } else if (a == "--format") {
            if (!value(c.reportFormat)) return std::nullopt;
            if (c.reportFormat != "text" && c.reportFormat != "csv" && c.reportFormat != "json") {
                error = "--format knows 'text', 'csv' and 'json', not '" + c.reportFormat + "'";
                return std::nullopt;
            }
        } else if (a == "--days") {
            if (!value(v)) return std::nullopt;
            int days = 0;
            if (!ParseNumber(v, days) || days < 1 || days > 100000) {
                error = "--days wants a number of days from 1 to 100000, not '" + v + "'";
                return std::nullopt;
            }
            c.reportDays = days;
        } else if (a == "--child") {
            if (!value(c.reportChild)) return std::nullopt;
            if (c.reportChild.empty()) {
                error = "--child wants a child's name or 'all'";
                return std::nullopt;
            }
        } else if (a == "--language") {
            if (!value(c.language)) return std::nullopt;
            if (c.language.size() > 16 ||
                c.language.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") != std::string::npos) {
                error = "--language wants a language code such as 'de', or 'system', not '" + c.language + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    if ((c.reportDays || c.reportFormat != "text" || !c.reportChild.empty()) && !c.report) {
        error = "--format, --days and --child go with --report";
        return std::nullopt;
    }
    if (c.headless && c.script.empty() && !c.help && !c.version) {
        error = "--headless needs --script FILE (or - for standard input)";
        return std::nullopt;
    }
    return c;
}

}  // namespace ss
