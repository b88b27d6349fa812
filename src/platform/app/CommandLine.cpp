/*
 * Turns the argument words into a CommandLine: getopt_long scans a private copy of them, and Apply
 * checks and stores the value of each option it recognises. Words it refuses go to Mistake, which
 * builds the message from the state getopt leaves behind. Once the scan is over, combinations of
 * options that do not go together are rejected. Failures return nullopt with the reason in
 * `error`, and nothing is printed. A new option needs an Option value, a row in kOptions, a case
 * in Apply and a line in Usage.
 */
#include "platform/app/CommandLine.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <mutex>

namespace ss {
namespace {

// The whole text must be the number and must fit T: "12x", " 12" and "+12" fail, and for an
// unsigned T so does "-1".
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    // Splits at the first 'x', so "800x600" gives 800 and 600, while "800x600x2" fails on its
    // second part "600x2". The outputs may already be written when this returns false; Parse then
    // discards the whole result.
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    return w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}

// Values of getopt_long for the options without a short form.
enum Option : int {
    // Starts above the range of a char, so no value can collide with 'h' or with the '?' and ':'
    // that getopt_long returns. Mistake treats everything from kHeadless upwards as a long option,
    // so this must stay the smallest value.
    kHeadless = 256,
    kVerbose,
    kVersion,
    kSize,
    kSeed,
    kPrefs,
    kData,
    kScript,
    kShots,
    kModule,
    kDemo,
    kReport,
    kFormat,
    kDays,
    kLanguage,
    kFullscreen,
};

// The last row of nulls is how getopt_long finds the end of the table. "help" carries the letter
// 'h' as its value, so the long and the short form arrive at the same case in Apply.
const option kOptions[] = {
    {"headless", no_argument, nullptr, kHeadless},
    {"verbose", no_argument, nullptr, kVerbose},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, kVersion},
    {"size", required_argument, nullptr, kSize},
    {"fullscreen", no_argument, nullptr, kFullscreen},
    {"seed", required_argument, nullptr, kSeed},
    {"prefs", required_argument, nullptr, kPrefs},
    {"data", required_argument, nullptr, kData},
    {"script", required_argument, nullptr, kScript},
    {"shots", required_argument, nullptr, kShots},
    {"module", required_argument, nullptr, kModule},
    {"demo", required_argument, nullptr, kDemo},
    {"report", no_argument, nullptr, kReport},
    {"format", required_argument, nullptr, kFormat},
    {"days", required_argument, nullptr, kDays},
    {"language", required_argument, nullptr, kLanguage},
    {nullptr, 0, nullptr, 0},
};

const char* NameOf(int value) {
    // The name is tested because the closing row has none.
    for (const option& o : kOptions) {
        if (o.name && o.val == value) return o.name;
    }
    return "?";
}

/// One option's value into `c`; false with the message in `error` when the value is not one it takes.
bool Apply(CommandLine& c, int value, const std::string& v, std::string& error) {
    switch (value) {
        case kHeadless:
            c.headless = true;
            return true;
        case kVerbose:
            c.verbose = true;
            return true;
        case 'h':
            c.help = true;
            return true;
        case kVersion:
            c.version = true;
            return true;
        case kFullscreen:
            c.fullscreen = true;
            return true;
        case kReport:
            c.report = true;
            return true;
        case kPrefs:
            c.prefsFile = v;
            return true;
        case kData:
            c.dataFolder = v;
            return true;
        case kScript:
            c.script = v;
            return true;
        case kShots:
            c.shotsFolder = v;
            return true;
        case kModule:
            c.moduleFile = v;
            return true;
        case kSize:
            if (ParseSize(v, c.width, c.height)) return true;
            error = "--size wants WIDTHxHEIGHT between 64 and 16384 pixels, not '" + v + "'";
            return false;
        case kSeed: {
            // The type sets the range: 0 is a valid seed, while 4294967296 and negative numbers
            // fail to parse.
            std::uint32_t seed = 0;
            if (!ParseNumber(v, seed)) {
                error = "--seed wants a number from 0 to 4294967295, not '" + v + "'";
                return false;
            }
            c.seed = seed;
            return true;
        }
        case kDemo:
            c.demo = v;
            if (v == "framework" || v == "start" || v == "gallery") return true;
            error = "--demo knows 'framework', 'start' and 'gallery', not '" + v + "'";
            return false;
        case kFormat:
            c.reportFormat = v;
            if (v == "text" || v == "csv" || v == "json") return true;
            error = "--format knows 'text', 'csv' and 'json', not '" + v + "'";
            return false;
        case kDays: {
            int days = 0;
            // The conversion is tested first; the limits then refuse 0 and negative counts, which
            // parse well enough as an int.
            if (!ParseNumber(v, days) || days < 1 || days > 100000) {
                error = "--days wants a number of days from 1 to 100000, not '" + v + "'";
                return false;
            }
            c.reportDays = days;
            return true;
        }
        case kLanguage:
            c.language = v;
            // Only the form is checked, not whether the language exists: "pt-br" passes, "pt-BR"
            // and "de1" do not. An empty value is refused in Parse before it gets here.
            if (v.size() <= 16 && v.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") == std::string::npos) {
                return true;
            }
            error = "--language wants a language code such as 'de', or 'system', not '" + v + "'";
            return false;
        default:
            error = "unknown option";
            return false;
    }
}

/// The message for a word getopt_long refused; `optionValue` is its optopt.
std::string Mistake(const std::string& word, int optionValue) {
    // For a long option given a value it does not take, such as --headless=1, optopt holds that
    // option's value from the table.
    if (optionValue >= kHeadless) return "--" + std::string(NameOf(optionValue)) + " takes no value";
    // A nonzero optopt below that range is the unknown short letter itself. Zero means a long name
    // that is unknown or ambiguous, which the rest of the function tells apart.
    if (optionValue != 0) return "unknown option '-" + std::string(1, static_cast<char>(optionValue)) + "'";
    // Takes off the dashes and any "=value": in "--s=5" the '=' is at 3, so one character is kept,
    // "s". Without '=' the length computed from npos is huge, and substr stops at the end of the
    // word.
    const std::string name = word.starts_with("--")
                                 ? word.substr(2, word.find('=') - std::min(word.find('='), std::size_t{2}))
                                 : word;
    std::string candidates;
    for (const option& o : kOptions) {
        if (o.name && !name.empty() && std::string(o.name).starts_with(name))
            candidates += " --" + std::string(o.name);
    }
    // Every candidate is added with a space in front, so a space after the first position means at
    // least two of them. For "--s" the message lists size, seed, script and shots.
    if (candidates.find(' ', 1) != std::string::npos) return "'" + word + "' could be any of" + candidates;
    return "unknown option '" + word + "'";
}

}  // namespace

// Plain literal text, not built from kOptions: names, limits and defaults stated here have to be
// kept in step by hand.
const char* CommandLine::Usage() {
    return "usage: starsums [options]\n"
           "  --headless        run without a window (fixed 1/60 s steps); needs --script\n"
           "  --size WxH        screen size in pixels (default 1280x800)\n"
           "  --fullscreen      start in full screen (F11 switches to full screen and back)\n"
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
           "  --demo NAME       a demonstration instead of the game: 'framework', 'start' (widgets)\n"
           "                    or 'gallery' (every framework facility, page by page)\n"
           "  --language CODE   content language (en, de, fr, ...; 'system': the device's), kept as the "
           "choice\n"
           "  --verbose         also print information lines of the log (warnings and errors always show)\n"
           "  -h, --help        this text\n"
           "  --version         the version\n"
           "An option's value follows it (--size 800x600) or an equals sign (--size=800x600); a unique\n"
           "beginning of an option's name is enough (--lang de); -- ends the options.\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    // getopt_long keeps its place in globals; one parse at a time.
    static std::mutex parsing;
    const std::lock_guard lock(parsing);

    std::vector<std::string> words;
    words.reserve(args.size() + 1);
    // getopt_long skips argv[0] as the program's name, so `args` must come without it; otherwise
    // that name would be taken for an unexpected argument.
    words.emplace_back("starsums");
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // getopt_long wants writable char pointers, so these point into the strings of `words`. From
    // here on `words` must not grow or change, or the pointers would dangle.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    CommandLine c;
    optind = 0;  // a fresh scan, with GNU's re-initialisation
    opterr = 0;  // the messages are ours
    // "+": stop at the first word that is no option instead of reordering the words.
    for (;;) {
        int index = -1;
        // The ':' after the '+' makes a missing value come back as ':' instead of '?', which lets
        // the two mistakes have different messages.
        const int value = getopt_long(argc, argv.data(), "+:h", kOptions, &index);
        if (value == -1) break;
        // optind has already moved past the refused word, so the one before it is the word to
        // quote. After an option with a separate value this is the value instead, but the word is
        // used only for '?'.
        const std::string word = argv[optind - 1] ? argv[optind - 1] : "";
        if (value == '?') {
            error = Mistake(word, optopt);
            return std::nullopt;
        }
        if (value == ':') {
            error = "--" + std::string(NameOf(optopt)) + " needs a value";
            return std::nullopt;
        }
        const std::string v = optarg ? optarg : "";
        // Catches "--size=" and an empty word after the option, where a value is present but has
        // no characters.
        if (optarg && v.empty()) {
            error = "--" + std::string(NameOf(value)) + " needs a value";
            return std::nullopt;
        }
        if (!Apply(c, value, v, error)) return std::nullopt;
    }
    // The scan stops at the first word that is no option, or after "--". The program takes no such
    // words, so anything left is an error.
    if (optind < argc) {
        error = "unexpected argument '" + std::string(argv[optind]) + "'";
        return std::nullopt;
    }
    // The format is compared with its default, so "--format text" without --report passes, while
    // "--format csv" does not.
    if ((c.reportDays || c.reportFormat != "text") && !c.report) {
        error = "--format and --days go with --report";
        return std::nullopt;
    }
    if (c.headless && c.fullscreen) {
        error = "--fullscreen needs a window, not --headless";
        return std::nullopt;
    }
    // Help and version are exempt, so "--headless --help" is accepted without a script.
    if (c.headless && c.script.empty() && !c.help && !c.version) {
        error = "--headless needs --script FILE (or - for standard input)";
        return std::nullopt;
    }
    return c;
}

}  // namespace ss
